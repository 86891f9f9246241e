#include <gmock/gmock.h>

#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "platform/ui/grid/InplaceEdit.h"
#include "platform/ui/grid/StringGrid.h"
#include "platform/ui/grid/ValueList.h"
#include "support/GridUser.h"

using enum TGridOption;
using testing::ElementsAre;

namespace {

class TTestGrid : public TStringGrid {
public:
    bool modifiable = true;
    QString mask;
    int limit = 0;

protected:
    bool CanEditModify() override { return modifiable; }
    QString GetEditMask(int, int) override { return mask; }
    int GetEditLimit() override { return limit; }
};

class CustomGrid : public testing::Test {
protected:
    CustomGrid() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&grid);
        layout->addWidget(&other);
        grid.SetColCount(10);
        grid.SetRowCount(100);
        grid.setFixedSize(300, 180);  // three whole columns and five whole rows scroll
        user.Open({340, 260});
    }

    void AddOptions(TGridOptions options) { grid.SetGridOptions(grid.GridOptions() | options); }
    QPoint Border(int col) const {
        return grid.Mirrored(grid.Mirrored(grid.CellRect(col, 0)).topRight()) + QPoint(0, 5);
    }

    QWidget window;
    TTestGrid grid;
    QLineEdit other;
    TGridUser user{grid};
};

TEST_F(CustomGrid, KeysMoveTheCurrentCellPastHiddenColumnsAndKeepItInView) {
    AddOptions(Tabs);
    grid.SetColWidth(2, -1);
    grid.SetColWidth(9, -1);
    grid.SetTabStop(1, false);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TGridCoord cell;
    } steps[] = {
        {Qt::Key_Up, {}, {1, 1}},       {Qt::Key_Right, {}, {3, 1}},
        {Qt::Key_PageDown, {}, {3, 6}}, {Qt::Key_End, {}, {8, 6}},
        {Qt::Key_Tab, {}, {3, 7}},      {Qt::Key_Backtab, Qt::ShiftModifier, {8, 6}},
        {Qt::Key_Right, {}, {8, 6}},    {Qt::Key_End, Qt::ControlModifier, {8, 99}},
        {Qt::Key_Home, {}, {1, 99}},    {Qt::Key_PageUp, Qt::ControlModifier, {1, 95}},
    };
    for (const auto& [key, modifiers, cell] : steps) {
        user.Key(key, modifiers);
        EXPECT_EQ(user.Current(), cell) << key;
        EXPECT_TRUE(grid.viewport()->rect().contains(grid.CellRect(cell.col, cell.row))) << key;
    }
    grid.SetRowCount(3);
    EXPECT_EQ(user.Current(), (TGridCoord{1, 2}));
    EXPECT_EQ(grid.TopRow(), 1);
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    EXPECT_THROW(grid.SetRow(3), EInvalidGridOperation);
}

TEST_F(CustomGrid, PaintsOnlyTheCellsInView) {
    grid.SetRowCount(10'000'000);
    grid.SetTopRow(5'000'000);
    std::set<int> rows;
    grid.OnDrawCell = [&](QPainter&, int, int row, const QRect&, TGridDrawState) { rows.insert(row); };
    grid.grab();
    EXPECT_THAT(rows, ElementsAre(0, 5'000'000, 5'000'001, 5'000'002, 5'000'003, 5'000'004, 5'000'005));
}

TEST_F(CustomGrid, ScrollBarsScrollWithoutMovingTheCurrentCellAndTheWheelMovesIt) {
    QScrollBar& bar = *grid.verticalScrollBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.rect().center());
    EXPECT_EQ(grid.TopRow(), 6);
    EXPECT_EQ(bar.value(), 6);
    grid.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(grid.LeftCol(), 7);
    EXPECT_EQ(user.Current(), (TGridCoord{1, 1}));
    for (const int angle : {-60, -60, -240, 120})
        user.Wheel(angle);
    EXPECT_EQ(grid.Row(), 3);
}

TEST_F(CustomGrid, MouseChoosesSizesAndMovesInBothReadingDirections) {
    AddOptions(ColSizing | ColMoving | RowSizing);
    for (const int sign : {1, -1}) {
        SCOPED_TRACE(sign);
        window.setLayoutDirection(sign > 0 ? Qt::LeftToRight : Qt::RightToLeft);
        grid.SetDefaultColWidth(64);
        grid.SetCell(1, 1, "moved");
        EXPECT_EQ(grid.CellRect(0, 0).x(), sign > 0 ? 0 : grid.viewport()->width() - 64);

        user.Drag(user.Middle(2, 3), user.Middle(2, 2));
        user.Key(sign > 0 ? Qt::Key_Left : Qt::Key_Right);
        EXPECT_EQ(user.Current(), (TGridCoord{1, 2}));
        user.Drag(Border(1), Border(1) - QPoint(sign * 24, 0));
        EXPECT_EQ(grid.ColWidth(1), 40);
        user.Drag(user.Middle(1, 0), user.Middle(3, 0));
        EXPECT_EQ(grid.ColWidth(3), 40);
        EXPECT_EQ(grid.Cell(3, 1), "moved");
        EXPECT_EQ(grid.Col(), 3);
        const QPoint rowBorder(user.Middle(0, 1).x(), grid.CellRect(0, 1).bottom());
        user.Drag(rowBorder, rowBorder + QPoint(0, sign * 6));
        EXPECT_EQ(grid.RowHeight(1), sign > 0 ? 30 : 24);
    }
}

TEST_F(CustomGrid, EscapeTakesALiveSizingBack) {
    AddOptions(ColSizing | LiveColSizing);
    const QPoint border = Border(1);
    user.Press(border);
    user.Move(border + QPoint(30, 0));
    EXPECT_EQ(grid.ColWidth(1), 94);
    user.Key(Qt::Key_Escape);
    user.Release(border + QPoint(30, 0));
    EXPECT_EQ(grid.ColWidth(1), 64);
}

TEST_F(CustomGrid, ASelectingDragBeyondTheEdgeScrolls) {
    const QPoint below(user.Middle(1, 1).x(), grid.ClientHeight() + 10);
    user.Press(user.Middle(1, 2));
    user.Move(below);
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.TopRow() > 1; }));
    user.Release(below);
}

TEST_F(CustomGrid, TypingOpensTheEditorAndEachKeyReachesTheHandlersOnce) {
    grid.SetCell(1, 1, "old");
    user.Type("x");
    EXPECT_FALSE(grid.EditorMode());

    AddOptions(Editing);
    QList<int> keys;
    grid.OnKeyDown = [&](int& key, Qt::KeyboardModifiers) { keys.append(key); };
    grid.OnKeyPress = [](QChar& key) { key = key == '!' ? QChar() : key.toUpper(); };
    user.Type("да!");
    user.Key(Qt::Key_F7);
    EXPECT_EQ(grid.Cell(1, 1), "ДА");
    EXPECT_THAT(keys, ElementsAre(u'Д', u'А', '!', Qt::Key_F7));
    EXPECT_EQ(grid.InplaceEditor()->geometry(), grid.CellRect(1, 1));

    user.Key(Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_TRUE(grid.hasFocus());
}

TEST_F(CustomGrid, TheEditorObeysRefusalLimitAndMaskOnOneLineAndOnSeveral) {
    AddOptions(Editing);
    grid.limit = 4;
    QApplication::clipboard()->setText("p");
    for (const bool multiLine : {false, true}) {
        SCOPED_TRACE(multiLine);
        grid.SetCell(1, 1, "old");
        grid.modifiable = false;
        grid.ShowEditor();
        grid.InplaceEditor()->SetMultiLine(multiLine);
        grid.InplaceEditor()->SelectAll();
        user.Key(Qt::Key_Delete);
        user.Type("x");
        user.Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(grid.InplaceEditor()->Text(), "old");
        grid.modifiable = true;
        user.Key(Qt::Key_F2);
        user.Type("est");
        EXPECT_EQ(grid.Cell(1, 1), "olde");
        user.Key(Qt::Key_Return);
        EXPECT_FALSE(grid.EditorMode());
    }
    grid.InplaceEditor()->SetMultiLine(false);
    grid.mask = "!90/00>L;1;_";
    grid.SetRow(2);
    user.Type("1?203b");
    EXPECT_EQ(grid.Cell(1, 2), "12.03B");
}

TEST_F(CustomGrid, TheEditorCountsAsTheGridForFocus) {
    AddOptions(Editing | AlwaysShowEditor);
    QStringList events;
    QObject::connect(&grid, &TCustomGrid::OnEnter, [&] { events << "enter"; });
    QObject::connect(&grid, &TCustomGrid::OnExit, [&] { events << "exit"; });
    user.Key(Qt::Key_Right);
    user.Type("a");
    user.Key(Qt::Key_Tab);
    EXPECT_TRUE(other.hasFocus());
    user.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    user.Type("b");
    user.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(other.hasFocus());
    EXPECT_THAT(events, ElementsAre("exit", "enter", "exit"));
    EXPECT_TRUE(grid.Cell(2, 1).endsWith('b'));
}

TEST_F(CustomGrid, TheFontFollowsTheParentUntilItIsSet) {
    window.setFont(QFont("Courier New", 14));
    EXPECT_EQ(grid.Font()->Name(), "Courier New");
    grid.Font()->SetStyle(fsBold);
    window.setFont(QFont("Arial", 9));
    EXPECT_EQ(grid.Font()->Name(), "Courier New");
    EXPECT_TRUE(grid.font().bold());
}

TEST(ValueList, TheValuesTakeTheRemainingWidth) {
    TValueList list({"Белые", "Черные"});
    TGridUser(list).Open({300, 100});
    list.SetColWidth(0, 100);
    list.SetValue("Черные", "Петров");
    EXPECT_EQ(list.Cell(1, 1), "Петров");
    EXPECT_EQ(list.CellRect(1, 0), QRect(101, 0, list.viewport()->width() - 101, 18));
    EXPECT_THROW(list.Value("Тур"), EInvalidGridOperation);
}

}  // namespace
