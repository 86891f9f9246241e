#include <array>
#include <map>

#include <QCheckBox>
#include <QColorDialog>
#include <QLineEdit>
#include <QTimer>

#include "app/MainFormFixture.h"
#include "support/MessageBoxes.h"

namespace {

class Dialogs : public TMainFormFixture {
protected:
    void SetUp() override { Start(); }

    template <class TButton = TColorButton>
    TButton& Button(int number) const {
        return *form->SettingForm.findChild<TButton*>(QString("SpeedButton%1").arg(number));
    }

    void ChooseColor(int button, TColor color, QDialog::DialogCode answer) {
        QTimer::singleShot(0, [=] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->setCurrentColor(color.ToQColor());
            static_cast<QDialog*>(dialog)->done(answer);
        });
        Button(button).click();
    }
};

TEST_F(Dialogs, EachSettingsButtonChangesItsOwnValue) {
    Execute({actWindowMove});
    TpvxBoard& board = form->Board;
    kit::TKitDBGrid& grid = *form->Windows.MoveForm->dbgMoves;
    const auto colors = [&] {
        return std::map<int, TColor>{
            {1, board.Color()},
            {2, board.Font()->Color()},
            {3, board.RectColor()},
            {4, board.HighLightColor()},
            {5, board.ShadowColor()},
            {6, board.WhiteFieldColor()},
            {7, board.BlackFieldColor()},
            {9, board.DBUserFont()->Color()},
            {10, board.DBUnknownFont()->Color()},
            {11, board.DBGoodFont()->Color()},
            {12, board.DBWinFont()->Color()},
            {13, board.DBBadFont()->Color()},
            {14, board.DBLoseFont()->Color()},
            {15, grid.Color()},
            {16, grid.FixedColor()},
        };
    };
    const auto before = colors();
    const auto changeAll = [&] {
        for (const auto& [button, color] : before) {
            EXPECT_EQ(Button(button).Color(), color) << button;
            Button(button).SetColor(TColor(button));
        }
        for (const int button : {8, 17, 18})
            Button<TFontButton>(button).Font.SetHeight(-button);
        for (QCheckBox* box : form->SettingForm.findChildren<QCheckBox*>())
            box->click();
    };

    ExecuteDialog(actSettingCommon, changeAll, mrCancel);
    EXPECT_EQ(colors(), before);

    ExecuteDialog(actSettingCommon, changeAll);
    for (const auto& [button, color] : colors())
        EXPECT_EQ(color, TColor(button));
    EXPECT_THAT((std::array{grid.Font()->Height(), grid.TitleFont()->Height(), board.Font()->Height()}),
                testing::ElementsAre(-8, -17, -18));
    EXPECT_TRUE(board.UseColorField() && board.StabCursor() && !board.DisplayThink());
    EXPECT_EQ(board.NoteWidth(), 20);

    Play("c3-d4");
    form->dmMoves.MarkAsBookMove(WhiteColor, 2);
    TFont font;
    TColor background;
    grid.OnGetCellParams(form->dmMoves.tblMoves.FieldByName("WHITE_MOVE"), font, background, false);
    EXPECT_EQ(font.Color(), TColor(11));
    EXPECT_EQ(background, TColor(15));
}

TEST_F(Dialogs, SettingsWorkWithoutTheMovesWindow) {
    ExecuteDialog(actSettingCommon, [&] {
        ChooseColor(1, clNavy, QDialog::Accepted);
        ChooseColor(1, clRed, QDialog::Rejected);
        EXPECT_FALSE(Button(15).isEnabled());
    });
    EXPECT_EQ(form->Board.Color(), clNavy);
}

TEST_F(Dialogs, TimeControlTakesOnlySoundNumbersAndLastsUntilTheProgramEnds) {
    const auto enter = [&](const char* seconds, const char* moves, TModalResult result = mrOk) {
        ExecuteDialog(
            actTimeSet,
            [&] {
                form->SetTimeForm.edSecond->setText(seconds);
                form->SetTimeForm.edMoveCount->setText(moves);
            },
            result);
        return form->Board.TimeOnMove();
    };
    EXPECT_EQ(enter("10", "30"), 0);
    EXPECT_EQ(enter("100", "30"), 3);
    for (const auto& [seconds, moves] :
         {std::pair("час", "30"), {"600", ""}, {"600", "0"}, {"-600", "30"}, {"600", "-30"}, {"-600", "-30"}}) {
        TMessageBoxes boxes;
        EXPECT_EQ(enter(seconds, moves), 3) << seconds << '/' << moves;
        // Shown once the action is over.
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.Take().size(), 1);
    }
    EXPECT_EQ(enter("600", "30", mrCancel), 3);
    EXPECT_EQ(enter("900", "45"), 20);
    EXPECT_FALSE(Checked(actTime001));

    Start();
    EXPECT_EQ(form->Board.TimeOnMove(), 1);
    EXPECT_TRUE(Checked(actTime001));
    ExecuteDialog(actTimeSet, [] {});
    EXPECT_EQ(form->Board.TimeOnMove(), 20);
}

}  // namespace
