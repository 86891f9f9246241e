#include <QLabel>
#include <QTest>

#include "app/MainFormFixture.h"
#include "support/MessageBoxes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MoveJournal : public TMainFormFixture {
protected:
    void SetUp() override {
        Start();
        Execute({actMoveHumanHuman, actWindowMove});
    }

    QString Status(TStatusPanel panel) const { return form->StatusBar.Text(panel); }
    std::pair<bool, bool> CanGoBackAndForth() const { return {Enabled(actMovePrev), Enabled(actMoveNext)}; }

    // Of the number and the two moves in the current row.
    std::vector<TColor> Colors() const {
        std::vector<TColor> colors;
        for (int index = 0; index < 3; ++index) {
            TFont font("Arial", -11, {}, clGray);
            TColor background;
            form->Windows.MoveForm->dbgMoves->OnGetCellParams(form->dmMoves.tblMoves.Fields()[index], font, background,
                                                              false);
            colors.push_back(font.Color());
        }
        return colors;
    }
};

TEST_F(MoveJournal, FollowsUndoAndRedoAndKeepsTheTailUntilAnotherMoveIsMade) {
    Play("c3-d4 f6-e5 d4:f6");
    EXPECT_THAT(Journal(), ElementsAre("1. c3-d4 f6-e5", "2. d4:f6"));
    EXPECT_EQ(CanGoBackAndForth(), std::pair(true, false));
    EXPECT_EQ(Status(TStatusPanel::Pieces), "12+0 : 11+0");

    Execute({actMovePrev, actMovePrev, actMovePrev});
    EXPECT_THAT(Journal(), ElementsAre("1. (c3-d4) (f6-e5)", "2. (d4:f6)"));
    EXPECT_EQ(CanGoBackAndForth(), std::pair(false, true));

    Execute({actMoveNext});
    Play("f6-e5");
    EXPECT_THAT(Journal(), ElementsAre("1. c3-d4 f6-e5", "2. (d4:f6)"));
    EXPECT_EQ(CanGoBackAndForth(), std::pair(true, true));

    Execute({actMovePrev});
    Play("h6-g5");
    EXPECT_THAT(Journal(), ElementsAre("1. c3-d4 h6-g5"));
    EXPECT_EQ(CanGoBackAndForth(), std::pair(true, false));
}

TEST_F(MoveJournal, LeavesNothingOfAHalfMoveThatIsReplacedOrCut) {
    Play("c3-d4");
    form->dmMoves.MarkAsBookMove(WhiteColor, 3);
    Play("f6-e5");
    form->dmMoves.MarkAsBookMove(BlackColor, -1);
    ASSERT_THAT(Journal(), ElementsAre("1. c3-d4!3 f6-e5!-1"));

    Execute({actMovePrev, actMovePrev});
    Play("a3-b4");
    EXPECT_THAT(Journal(), ElementsAre("1. a3-b4"));
    EXPECT_EQ(form->dmMoves.Field(THalfMoveField::Position, BlackColor).AsString(), "");
}

TEST_F(MoveJournal, HoldsOnlyTheGameThatWasLoadedOrBegunLast) {
    Play("c3-d4 f6-e5 d4:f6 g7:e5 a3-b4");
    form->Windows.ShowDebutName("Кол");
    form->Board.LoadGame(" 1. g3-h4 ", {});
    EXPECT_THAT(Journal(), ElementsAre("1. (g3-h4)"));
    EXPECT_EQ(form->Windows.MoveForm->lbDebutName->text(), "");

    Execute({actMoveNext, actWindowInfo});
    form->Windows.SetHeader({.White = "Иванов", .Result = "Ничья"});
    EXPECT_EQ(form->Windows.InfoForm->ValueList->Value("Результат"), "Ничья");
    Execute({actGameNew});
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_EQ(form->Windows.InfoForm->ValueList->Value("Белые"), "");
    EXPECT_EQ(Status(TStatusPanel::Turn), "");
}

TEST_F(MoveJournal, IsColouredByMarkAndGreyWhereUndone) {
    Play("c3-d4");
    const std::pair<int, TColor> cases[] = {{1, clTeal},    {0, clNavy}, {2, TColor(41984)}, {3, clBlue},
                                            {-1, clMaroon}, {-2, clRed}, {4, clGray}};
    for (const auto& [mark, color] : cases) {
        form->dmMoves.MarkAsBookMove(WhiteColor, mark);
        EXPECT_THAT(Colors(), ElementsAre(clBlack, color, clBlack)) << mark;
    }
    Play("f6-e5");
    Execute({actMovePrev});
    EXPECT_THAT(Colors(), ElementsAre(clBlack, clGray, clSilver));
    Execute({actMovePrev});
    EXPECT_THAT(Colors(), ElementsAre(clSilver, clSilver, clSilver));
}

TEST_F(MoveJournal, StatusBarTellsWhoseTurnItIs) {
    Play("c3-d4 f6-g5");
    EXPECT_EQ(Status(TStatusPanel::Turn), "Ход игрока");
    // Only a move and a new game change it.
    Execute({actBoardSetBoard});
    EXPECT_EQ(Status(TStatusPanel::Turn), "Ход игрока");
    Execute({actBoardSetBoard});
    form->Board.LoadGame({}, "000000000000003001000000000000001");
    EXPECT_EQ(Status(TStatusPanel::Turn), "Ход игрока");

    Execute({actMoveHumanComputer, actGameNew});
    Play("c3-d4");
    EXPECT_EQ(Status(TStatusPanel::Turn), "Ход компьютера : черные");
    AwaitHalfMoves(2);
    EXPECT_EQ(Status(TStatusPanel::Turn), "Ход игрока : белые");
    Execute({actMovePrev});
    EXPECT_EQ(Status(TStatusPanel::Turn), "Ход компьютера : черные");
    Execute({actMovePrev});
    EXPECT_EQ(Status(TStatusPanel::Turn), "Ход игрока : белые");

    Execute({actMoveComputerComputer});
    AwaitHalfMoves(1);
    EXPECT_EQ(Status(TStatusPanel::Turn), "Ход компьютера");
}

TEST_F(MoveJournal, TheWinnerIsAnnounced) {
    const struct {
        TActionId players, turn, side;
        const char* move;
        const char* text;
    } cases[] = {
        {actMoveHumanHuman, actMoveHumanMove, actMoveWhiteMove, "d4:f6", "Белые выиграли"},
        {actMoveComputerComputer, actMoveComputerMove, actMoveBlackMove, nullptr, "Черные выиграли"},
        {actMoveHumanComputer, actMoveHumanMove, actMoveBlackMove, "e5:c3", "Вы выиграли!"},
        {actMoveHumanComputer, actMoveComputerMove, actMoveWhiteMove, nullptr, "Компьютер выиграл!"},
    };
    TMessageBoxes boxes;
    for (const auto& [players, turn, side, move, text] : cases) {
        form->Board.LoadGame({}, "000000000000003001000000000000001");
        Execute({actBoardSetBoard, players, turn, side, actBoardSetBoard});
        if (move)
            Play(move);
        QStringList shown;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !(shown += boxes.Take()).isEmpty(); }, 60'000));
        EXPECT_THAT(shown, ElementsAre(text));
        EXPECT_FALSE(Enabled(actSettingThink));
    }
}

}  // namespace
