#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QClipboard>
#include <QScreen>

#include "grid/GridFixture.h"
#include "grid/editors/DataGridInplaceEdit.h"
#include "grid/editors/EditorInput.h"
#include "grid/editors/PopupDataList.h"
#include "grid/editors/PopupListbox.h"
#include "grid/editors/PopupMonthCalendar.h"
#include "platform/ui/grid/GridDataLink.h"
#include "support/User.h"

namespace grid {
namespace {

using testing::ElementsAre;
using ::user::Key;
using ::user::Type;

class CellEditor : public TGridFixture {
protected:
    // Shows just this field, in a column that is then Column(0).
    TColumn& Use(const QString& fieldName) {
        UseColumns({fieldName});
        Column(0).SetWidth(120);
        return Column(0);
    }
    void Edit() {
        user.Open({300, 200});
        grid.ShowEditor();
    }

    TDataGridInplaceEdit& Editor() const { return static_cast<TDataGridInplaceEdit&>(*grid.InplaceEditor()); }
    TEditButtonControl& Button(int index = 0) const { return Editor().Buttons().Control(index); }
    TPopupListbox& PickList() const { return dynamic_cast<TPopupListbox&>(*Editor().ActiveList()); }
    TPopupDataList& DataList() const { return dynamic_cast<TPopupDataList&>(*Editor().ActiveList()); }
    // With the selection in brackets.
    QString Shown() const {
        const TInplaceEdit& editor = Editor();
        return editor.Text().insert(editor.SelStart() + editor.SelLength(), ']').insert(editor.SelStart(), '[');
    }
    QVariant Posted(const QString& fieldName) {
        games.CheckBrowseMode();
        return Field(fieldName).Value();
    }
    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        Key(Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_F(CellEditor, TypingInALookupCellDropsTheListAndCompletesTheText) {
    AppendRecords(scores, {{4, "Отважный"}});
    scores.Last();
    Use("SCORE").SetAutoDropDown(true);
    user.Open({300, 200});

    Type("о");
    EXPECT_EQ(Shown(), "О[тличный]");
    EXPECT_EQ(DataList().KeyValue(), 3);
    Type("Тя");
    EXPECT_EQ(Shown(), "От[личный]");
    Type("в");
    EXPECT_EQ(Shown(), "Отв[ажный]");
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Shown(), "От[]важный");
    Type("л");
    EXPECT_EQ(Shown(), "Отл[ичный]");

    Key(Qt::Key_Up);
    EXPECT_EQ(Shown(), "[Хороший]");
    Key(Qt::Key_Return);
    EXPECT_EQ(Editor().ActiveList(), nullptr);
    EXPECT_EQ(Posted("SCORE_ID"), 2);
}

TEST_F(CellEditor, ALookupTellsApartRecordsThatReadAlike) {
    AppendRecords(scores, {{4, "Книжный"}});
    Use("SCORE");
    Edit();
    Key(Qt::Key_Return, Qt::ControlModifier);
    Key(Qt::Key_End, Qt::ControlModifier);
    Key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(Posted("SCORE_ID"), 4);
}

TEST_F(CellEditor, DeleteClearsALookupOnlyAsAWholeAndPasteIsMatched) {
    Use("SCORE");
    Edit();
    Editor().Select(2, 3);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Editor().Text(), "Книжный");
    EXPECT_FALSE(games.Editing());

    Editor().SelectAll();
    Key(Qt::Key_Delete);
    EXPECT_EQ(Shown(), "[]");
    EXPECT_TRUE(Field("SCORE_ID").IsNull());
    Paste("нет такого");
    Paste("ХОР");
    EXPECT_EQ(Shown(), "Хор[оший]");
    EXPECT_EQ(Posted("SCORE_ID"), 2);
}

TEST_F(CellEditor, WithOnNotInListALookupKeepsWhatIsTyped) {
    TColumn& column = Use("SCORE");
    column.SetAutoDropDown(true);
    column.OnNotInList = [&](TColumn&, const QString& text, bool& recheck) {
        AppendRecords(scores, {{9, text}});
        recheck = true;
    };
    Edit();
    Type("Хорошийй");
    EXPECT_FALSE(grid.PendingKeyValue().isValid());
    Key(Qt::Key_Backspace);
    EXPECT_EQ(DataList().KeyValue(), 2);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Shown(), "Хороши[]");
    Key(Qt::Key_Return);
    EXPECT_EQ(Posted("SCORE_ID"), 9);
    EXPECT_EQ(Field("SCORE").Text(), "Хороши");
}

TEST_F(CellEditor, TheSpecialRowIsChosenByItsShortCut) {
    TSpecRow& row = Use("SCORE").DropDownSpecRow();
    row.SetCellsText("без оценки");
    row.SetValue(-1);
    row.SetVisible(true);
    Edit();
    Key(Qt::Key_Down, Qt::AltModifier);
    Key(Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(Shown(), "[без оценки]");
    EXPECT_TRUE(DataList().SpecRow().Selected());
    EXPECT_EQ(Posted("SCORE_ID"), -1);
}

TEST_F(CellEditor, NothingChangesACellThatMayNotBeModified) {
    const std::function<void()> locks[] = {
        [&] { grid.SetAllowedOperations(alopInsert); },
        [&] { Column(0).OnGetCellParams = [](TColumn&, bool, TColCellParams& cell) { cell.ReadOnly = true; }; },
        [&] { grid.SetReadOnly(true); },
    };
    for (const auto& lock : locks) {
        grid.SetAllowedOperations(alopUpdate);
        Use("SCORE");
        lock();
        Edit();
        grid.InvalidateEditor();
        Type("х");
        Key(Qt::Key_Delete);
        Paste("х");
        Editor().DropDown();
        if (Editor().ActiveList())
            Key(Qt::Key_Down);
        Editor().CloseUp(true);
        EXPECT_EQ(Editor().Text(), "Книжный");
        EXPECT_FALSE(games.Editing());
    }
}

TEST_F(CellEditor, EnterAcceptsFromAPickListAndEscapeRestoresTheText) {
    Use("NAME").SetPickList({"Андреев", "Иванов", "Яковлев"});
    Edit();
    for (const Qt::Key close : {Qt::Key_Escape, Qt::Key_Return}) {
        Key(Qt::Key_Down, Qt::AltModifier);
        EXPECT_EQ(PickList().ItemIndex(), 1);
        Key(Qt::Key_Down);
        EXPECT_EQ(Editor().Text(), "Яковлев");
        Key(close);
        EXPECT_TRUE(grid.EditorMode());
        EXPECT_EQ(Editor().Text(), close == Qt::Key_Escape ? "Иванов" : "Яковлев");
        EXPECT_EQ(games.Editing(), close == Qt::Key_Return);
    }
    EXPECT_EQ(Posted("NAME"), "Яковлев");
}

TEST_F(CellEditor, APlainPickListCompletesButLetsOtherTextsThrough) {
    Use("NAME").SetPickList({"Андреев", "Иванов"});
    Column(0).SetAutoDropDown(true);
    Edit();
    Type("ан");
    EXPECT_EQ(Shown(), "Ан[дреев]");
    Type("тонов");
    EXPECT_EQ(PickList().ItemIndex(), -1);
    Key(Qt::Key_Return);
    EXPECT_EQ(Posted("NAME"), "Антонов");

    Editor().SelectAll();
    Paste("Иван");
    EXPECT_EQ(Posted("NAME"), "Иван");
}

TEST_F(CellEditor, ALookupOfNumbersCompletesFromTheirFirstDigits) {
    AppendRecords(scores, {{1990, "год"}});
    games.Close();
    games.AddLookupField({"NUMBER", ftInteger}, {"SCORE_ID", &scores, "ID", "ID"});
    games.Open();
    Use("NUMBER");
    Edit();
    Type("19");
    EXPECT_EQ(Shown(), "19[90]");
    EXPECT_EQ(Posted("SCORE_ID"), 1990);
}

TEST_F(CellEditor, AKeyPickListOffersOnlyTheItemsThatHaveAKey) {
    Use("SCORE_ID").SetKeyList({"1", "2", "3"});
    Column(0).SetPickList({"один", "два", "три", "четыре", "пять"});
    Edit();
    Editor().DropDown();
    EXPECT_THAT(PickList().Items(), ElementsAre("один", "два", "три"));
    Type("ч7Т");
    EXPECT_EQ(Shown(), "т[ри]");
    EXPECT_EQ(Posted("SCORE_ID"), 3);

    Key(Qt::Key_Delete);
    EXPECT_EQ(Posted("SCORE_ID"), QVariant());
}

TEST_F(CellEditor, ALongListShowsItsRowsAboveACellAtTheBottomAndKeepsTheUsersSize) {
    Use("NAME").SetPickList(QString("а б в г д е ж з и к л м н о п р с т у ф").split(' '));
    Column(0).SetDropDownSizing(true);
    Edit();
    grid.move(50, grid.screen()->availableGeometry().bottom() - 60);
    QCoreApplication::processEvents();
    Editor().DropDown();
    EXPECT_EQ(PickList().RowCount(), 7);
    EXPECT_EQ(PickList().geometry().bottomLeft(), Editor().mapToGlobal(QPoint(0, -1)));

    TSizeGrip& grip = PickList().SizeGrip();
    QTest::mousePress(&grip, Qt::LeftButton, {}, {10, 2});
    MoveMouse(&grip, {40, 2 - 3 * PickList().ItemHeight()}, Qt::LeftButton);
    QTest::mouseRelease(&grip, Qt::LeftButton);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    EXPECT_EQ(Column(0).DropDownRows(), 10);
    EXPECT_EQ(Column(0).DropDownWidth(), 150);
    EXPECT_EQ(Posted("NAME"), "а");
}

TEST_F(CellEditor, TheButtonTogglesTheListAndADragFromItChooses) {
    Use("SCORE");
    Edit();
    for (const bool shown : {true, false}) {
        ::user::Click(Button());
        EXPECT_EQ(Editor().ActiveList() != nullptr, shown);
    }
    ::user::Press(Button());
    const QWidget& rows = *DataList().viewport();
    const QPoint lastRow = Button().mapFromGlobal(rows.mapToGlobal(QPoint(5, rows.height() - 3)));
    ::user::Move(Button(), lastRow);
    ::user::Release(Button(), lastRow);
    EXPECT_EQ(Editor().ActiveList(), nullptr);
    EXPECT_EQ(Posted("SCORE_ID"), 3);
}

TEST_F(CellEditor, TheWheelGoesToTheListAndAnythingElsewhereCancelsIt) {
    Use("NAME").SetPickList({"Иванов", "Яковлев"});
    QWidget other;
    const std::function<void()> elsewhere[] = {
        [&] { user.Click(0, 0); },  [&] { grid.move(grid.pos() + QPoint(5, 5)); },
        [&] { grid.HideEditor(); }, [&] { ::user::Open(other); },
        [&] { games.Close(); },
    };
    for (const auto& act : elsewhere) {
        Edit();
        Editor().DropDown();
        user.Wheel(-120);
        EXPECT_EQ(PickList().ItemIndex(), 1);
        EXPECT_EQ(games.RecNo(), 1);
        ::user::Click(Editor(), QPoint(5, 5));
        ASSERT_NE(Editor().ActiveList(), nullptr);
        act();
        QCoreApplication::processEvents();
        EXPECT_EQ(Editor().ActiveList(), nullptr);
        EXPECT_FALSE(games.Editing());
    }
}

TEST_F(CellEditor, TheCalendarFollowsTheTypedDateAndWritesTheChosenOne) {
    games.Close();
    games.AddField({"PLAYED", ftDate});
    games.Open();
    Use("PLAYED");
    Edit();
    Editor().DropDown();
    const auto& calendar = dynamic_cast<TPopupMonthCalendar&>(*Editor().ActiveList());
    EXPECT_EQ(calendar.Date(), QDate::currentDate());
    Key(Qt::Key_Escape);

    Column(0).SetAutoDropDown(true);
    Type("25.12.2004");
    Key(Qt::Key_Down);
    Key(Qt::Key_Left);
    Key(Qt::Key_Return);
    EXPECT_EQ(Editor().Text(), "31.12.2004");
    Editor().DropDown();
    ::user::Click(calendar, calendar.DayRect({2004, 12, 7}).center());
    EXPECT_EQ(Posted("PLAYED"), ToDateTime(QDate(2004, 12, 7)));
}

TEST_F(CellEditor, UpMeansAGreaterNumberButAnEarlierEntry) {
    Use("YEAR").SetButtonStyle(cbsUpDown);
    Column(0).SetIncrement(5);
    Edit();
    Type("2000");
    ::user::Press(Button(), QPoint(3, 2));
    RunOutTimer(Button());
    ::user::Release(Button(), QPoint(3, 2));
    EXPECT_EQ(Editor().Text(), "2010");
    ::user::Click(Button(), Button().rect().bottomLeft());
    EXPECT_EQ(Posted("YEAR"), 2005);

    Use("SCORE").SetButtonStyle(cbsUpDown);
    Column(0).SetDblClickNextVal(true);
    Edit();
    ::user::Click(Button(), QPoint(3, 2));
    EXPECT_EQ(Editor().Text(), "Отличный");
    ::user::DoubleClick(Editor());
    EXPECT_EQ(Posted("SCORE_ID"), 1);
}

TEST_F(CellEditor, ButtonsStandFromTheEdgeAndReachTheirHandlers) {
    QStringList log;
    TColumn& column = Use("NAME");
    column.SetButtonStyle(cbsEllipsis);
    column.OnEditButtonClick = [&](QObject*, bool&) { log += "column"; };
    QObject::connect(&grid, &TDataGrid::OnEditButtonClick, [&] { log += "grid"; });
    column.EditButtons().Add().SetVisible(false);
    TGridEditButton& plus = column.EditButtons().Add();
    plus.SetWidth(20);
    plus.OnClick = [&](QObject*, bool&) { log += "plus"; };
    grid.SetFlat(true);
    Edit();
    EXPECT_EQ(Button().width(), FlatButtonWidth() + 1);
    EXPECT_EQ(Editor().Buttons().width(), column.InCellButtonsWidth());
    EXPECT_EQ(Button().mapTo(&Editor(), QPoint()).x(), Editor().width() - Button().width());

    ::user::Click(Button());
    ::user::Click(Button(2));
    Key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_THAT(log, ElementsAre("grid", "column", "plus", "plus"));

    TPopupMenu menu;
    menu.addAction("item");
    plus.SetDropdownMenu(&menu);
    ::user::Press(Button(2));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(Button(2).DownButton(), TButtonPart::None);
    menu.close();
    ::user::Release(Button(2));
    EXPECT_EQ(log.size(), 4);

    grid.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(Button().mapTo(&Editor(), QPoint()).x(), 0);
}

TEST_F(CellEditor, AfterAButtonsMenuThePressStepsUnlessAHandlerTookIt) {
    TColumn& column = Use("YEAR");
    column.SetButtonStyle(cbsUpDown);
    TPopupMenu menu;
    menu.addAction("item");
    column.EditButtons().Add().SetDropdownMenu(&menu);
    Edit();
    for (const auto& [taken, year] : {std::pair(true, "1990"), std::pair(false, "1991")}) {
        column.OnEditButtonDown = [taken](QObject*, bool, bool&, bool& handled) { handled = taken; };
        ::user::Press(Button(1));
        EXPECT_TRUE(menu.isVisible());
        EXPECT_EQ(Editor().Text(), "1990");
        menu.close();
        ::user::Release(Button(1));
        EXPECT_EQ(Editor().Text(), year);
    }
}

TEST_F(CellEditor, InATallRowUpAndDownMoveTheCaretBeforeTheyLeaveTheCell) {
    Use("NAME");
    grid.SetRowLines(3);
    Enable(dgAlwaysShowEditor);
    Edit();
    Type("аб");
    Key(Qt::Key_Return, Qt::ControlModifier);
    Type("вг");
    Editor().Select(0, 0);
    Key(Qt::Key_Down);
    EXPECT_EQ(Shown(), "аб\n[]вг");
    Key(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 2);
}

}  // namespace
}  // namespace grid
