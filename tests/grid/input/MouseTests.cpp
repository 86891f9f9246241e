#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>

#include "grid/editors/DataGridInplaceEdit.h"
#include "grid/input/InputFixture.h"
#include "platform/ui/PublishedProp.h"
#include "platform/ui/grid/GridDataLink.h"
#include "support/MessageBoxes.h"
#include "support/User.h"

namespace grid {
namespace {

class Mouse : public TInputFixture {
protected:
    void UseSortButtons() {
        Enable(dghAutoSortMarking | dghMultiSortMarking);
        for (TColumn* column : grid.Columns().Items())
            column->Title().SetTitleButton(true);
    }
    // Such as "v1 ^2 - -".
    QString Markers() const {
        QStringList marks;
        for (const TColumn* column : grid.Columns().Items()) {
            const TColumnTitle& title = column->Title();
            marks += title.SortMarker() == smNone
                         ? "-"
                         : (title.SortMarker() == smDown ? "v" : "^") + QString::number(title.SortIndex());
        }
        return marks.join(' ');
    }
    QPoint Border(int col) const { return {grid.CellRect(col, 0).right() + 1, 3}; }
    QPoint TitleFoot(int col) const { return {user.Middle(col, 0).x(), grid.CellRect(col, 0).bottom() - 1}; }
    void Click(QPoint point, Qt::KeyboardModifiers modifiers = {}) {
        user.Press(point, Qt::LeftButton, modifiers);
        user.Release(point, Qt::LeftButton, modifiers);
    }
    TToolTipsWindow* ShownHint() const {
        auto* window = grid.findChild<TToolTipsWindow*>();
        return window && window->isVisible() ? window : nullptr;
    }
};

TEST_F(Mouse, TitleButtonsCycleTheMarkersAndReportCtrlClicksTogether) {
    UseSortButtons();
    const QSignalSpy changed(&grid, &TDataGrid::OnSortMarkingChanged);
    const struct {
        int col;
        Qt::KeyboardModifiers modifiers;
        QString markers;
        int reports;
    } clicks[] = {{1, {}, "v1 - - -", 1},    {1, {}, "^1 - - -", 2},    {1, {}, "v1 - - -", 3},  {2, {}, "- v1 - -", 4},
                  {4, Ctrl, "- v1 - v2", 4}, {2, Ctrl, "- ^1 - v2", 4}, {2, Ctrl, "- - - v1", 4}};
    for (const auto& click : clicks) {
        user.Click(click.col, 0, click.modifiers);
        EXPECT_EQ(Markers(), click.markers);
        EXPECT_EQ(changed.count(), click.reports);
    }
    user.Key(Qt::Key_Control);
    user.Key(Qt::Key_Control);
    EXPECT_EQ(changed.count(), 5);
}

TEST_F(Mouse, ATitleButtonClicksOnlyWhenEnabledAndReleasedOverIt) {
    UseSortButtons();
    QStringList events;
    QObject::connect(&grid, &TDataGrid::OnTitleBtnClick, [&](int col) { events += QString("button %1").arg(col); });
    QObject::connect(&grid, &TDataGrid::OnTitleClick, [&](TColumn* column) { events += column->FieldName(); });
    grid.OnCheckButton = [](int dataCol, TColumn&, bool& enabled) { enabled = dataCol != 1; };

    user.Press(user.Middle(1, 0));
    EXPECT_EQ(grid.Interaction().downTitle, 0);
    user.Move(user.Middle(1, 2));
    EXPECT_EQ(grid.Interaction().downTitle, -1);
    user.Release(user.Middle(1, 2));
    user.Click(2, 0);
    user.Drag(user.Middle(3, 0), user.Middle(3, 0) + QPoint(3, 0));
    EXPECT_EQ(events, QStringList({"YEAR", "button 2", "WON"}));

    user.Drag(user.Middle(1, 0), user.Middle(3, 0));
    EXPECT_EQ(Column(2).FieldName(), "NAME");
    user.Press(user.Middle(1, 0));
    user.Move(user.Middle(2, 0));
    user.Key(Qt::Key_Escape);
    user.Release(user.Middle(2, 0));
    EXPECT_EQ(Column(0).FieldName(), "YEAR");
    EXPECT_EQ(events.size(), 3);
}

TEST_F(Mouse, SizesScrollingAndFrozenColumnsAndRows) {
    grid.SetFrozenCols(1);
    grid.SetRowSizingAllowed(true);
    const QSignalSpy titleClicks(&grid, &TDataGrid::OnTitleClick);
    user.Move(Border(1));
    EXPECT_EQ(grid.viewport()->cursor().shape(), Qt::SplitHCursor);
    user.Drag(Border(1), Border(1) + QPoint(15, 0));
    user.Drag(Border(2), Border(2) - QPoint(20, 0));
    EXPECT_EQ(Column(0).Width(), 95);
    EXPECT_EQ(Column(1).Width(), 60);
    EXPECT_EQ(titleClicks.count(), 0);
    // A frozen column dragged down to a pixel or none keeps its width; two pixels it takes.
    for (const auto& [left, width] : {std::pair{1, 95}, {0, 95}, {-5, 95}, {2, 2}}) {
        user.Drag(Border(1), Border(1) - QPoint(Column(0).Width() - left, 0));
        EXPECT_EQ(Column(0).Width(), width) << left;
    }

    const int height = grid.DefaultRowHeight();
    const QPoint rowBorder(3, grid.CellRect(0, 1).bottom() + 1);
    user.Drag(rowBorder, rowBorder + QPoint(0, 9));
    EXPECT_EQ(grid.DefaultRowHeight(), height + 9);
}

TEST_F(Mouse, ATracedColumnFollowsAtOnceButLeavesTheFittedOnesTheirMinimum) {
    Enable(dghTraceColSizing | dghResizeWholeRightPart);
    Column(3).SetMinWidth(50);
    grid.SetAutoFitColWidths(true);
    const int width = Column(2).Width();
    const QPoint border = Border(3);
    user.Press(border);
    user.Move(border + QPoint(10, 0));
    EXPECT_NEAR(Column(2).Width(), width + 10, 1);
    user.Move(border + QPoint(100, 0));
    user.Release(border + QPoint(100, 0));
    EXPECT_NEAR(Column(3).Width(), 50, 2);
    EXPECT_NEAR(Column(0).Width(), width, 2);
}

TEST_F(Mouse, AClickMovesASecondOneEditsAndARefusedTextHoldsTheUser) {
    const QSignalSpy clicks(&grid, &TDataGrid::OnCellClick);
    user.Click(2, 3);
    EXPECT_EQ(games.RecNo(), 3);
    EXPECT_FALSE(grid.EditorMode());
    user.Click(2, 3);
    EXPECT_EQ(clicks.count(), 2);
    user.Type("--");
    TMessageBoxes boxes;
    user.Click(1, 5);
    EXPECT_EQ(boxes.Take().size(), 1);
    EXPECT_EQ(user.Current(), (TGridCoord{2, 3}));
    ASSERT_TRUE(grid.EditorMode());

    user.Open(grid.size());
    grid.InplaceEditor()->SelectAll();
    user.Type("77");
    user.Click(0, 1);
    EXPECT_EQ(user.Current(), (TGridCoord{2, 1}));
    EXPECT_EQ(games.Lookup("NAME", "Сидоров", "YEAR"), 77);
}

TEST_F(Mouse, FootersAndAClosedDataSetIgnoreClicks) {
    grid.SetFooterRowCount(1);
    const QSignalSpy clicks(&grid, &TDataGrid::OnCellClick);
    user.Click(2, grid.RowCount() - 1);
    EXPECT_EQ(user.Current(), (TGridCoord{1, 1}));
    games.Close();
    user.Click(2, 1);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(Mouse, ACheckBoxStepsOnAClickOrOnlyOnADoubleClick) {
    user.Click(3, 2);
    EXPECT_TRUE(Field("WON").AsBoolean());
    user.Drag(user.Middle(3, 2), user.Middle(2, 2));
    EXPECT_TRUE(Field("WON").AsBoolean());

    Column(2).SetDblClickNextVal(true);
    const QSignalSpy doubleClicks(&grid, &TDataGrid::OnDblClick);
    user.Click(3, 2);
    EXPECT_TRUE(Field("WON").AsBoolean());
    user::DoubleClick(*grid.viewport(), user.Middle(3, 2));
    EXPECT_FALSE(Field("WON").AsBoolean());
    EXPECT_EQ(doubleClicks.count(), 1);
}

TEST_F(Mouse, AButtonInACellDropsItsListAtTheFirstClick) {
    Column(3).SetAlwaysShowEditButton(true);
    Click(grid.CellRect(4, 2).topRight() + QPoint(-4, 4));
    ASSERT_TRUE(grid.ShownEditor());
    EXPECT_TRUE(grid.ShownEditor()->ActiveList());
}

TEST_F(Mouse, TheIndicatorSelectsRecords) {
    Enable(dgMultiSelect);
    user.Move(user.Middle(0, 2));
    EXPECT_EQ(grid.viewport()->cursor().shape(), Qt::BitmapCursor);
    user.Click(0, 2);
    user.Click(0, 5, Shift);
    EXPECT_EQ(SelectedNumbers(), QList({2, 3, 4, 5}));
    user.Click(0, 1, Shift);
    EXPECT_EQ(SelectedNumbers(), QList({1, 2}));
    user.Click(0, 4, Ctrl);
    user.Click(0, 1, Ctrl);
    user.Click(2, 6, Ctrl);
    EXPECT_EQ(SelectedNumbers(), QList({2, 4}));

    user.Press(user.Middle(0, 3));
    user.Move(user.Middle(2, 7));
    user.Move(user.Middle(2, 4));
    user.Release(user.Middle(2, 4));
    EXPECT_EQ(SelectedNumbers(), QList({3, 4}));
    user.Click(2, 1);
    EXPECT_EQ(SelectionType(), gstNon);
}

TEST_F(Mouse, ADragBeyondTheDataScrollsFasterTheFurtherItGoes) {
    Enable(dgMultiSelect | dgRowSelect);
    QTimer& timer = grid.Input().Mouse.Selection().ScrollTimer();
    const int last = grid.VisibleDataRowCount();
    const QPoint foot(50, grid.CellRect(1, last).bottom() + 1);
    user.Press(user.Middle(1, last - 1));
    user.Move(foot + QPoint(0, 4));
    EXPECT_EQ(timer.interval(), 140);
    RunOut(timer);
    RunOut(timer);
    EXPECT_GE(games.RecNo(), last + 2);
    EXPECT_EQ(grid.SelectedRows().Count(), games.RecNo() - last + 2);
    grid.setEnabled(false);
    EXPECT_FALSE(timer.isActive());
    user.Release(foot);
}

TEST_F(Mouse, CellsSelectARectangleTitlesColumnsAndTheCornerEverything) {
    Enable(dgMultiSelect);
    const TDataGridSelection& selection = grid.Selection();
    const auto cellsSelected = [&] {
        int count = 0;
        for (int row = 0; row < 8; ++row) {
            const auto view = grid.DataLink().ViewRow(row);
            for (int dataCol = 0; dataCol < 4; ++dataCol)
                count += selection.DataCellSelected(dataCol, games.Bookmark());
        }
        return count;
    };
    user.Drag(user.Middle(2, 4), user.Middle(1, 2));
    EXPECT_EQ(cellsSelected(), 2 * 3);
    user.Click(4, 5, Shift);
    EXPECT_EQ(cellsSelected(), 3 * 2);
    user.Click(1, 1);
    EXPECT_EQ(SelectionType(), gstNon);
    user.Click(2, 4, Shift);
    EXPECT_EQ(cellsSelected(), 2 * 4);

    user.Drag(TitleFoot(1), user.Middle(2, 3));
    EXPECT_EQ(selection.Columns().Items(), TColumnsList({&Column(0), &Column(1)}));
    Click(TitleFoot(3), Ctrl);
    Click(TitleFoot(4), Shift);
    Click(TitleFoot(1), Ctrl);
    EXPECT_EQ(selection.Columns().Items(), TColumnsList({&Column(1), &Column(2), &Column(3)}));

    user.Click(0, 0);
    EXPECT_EQ(SelectionType(), gstNon);
    user.Click(0, 0);
    EXPECT_EQ(SelectionType(), gstAll);
}

TEST_F(Mouse, APressInTheSelectionWaitsToSeeWhetherItIsADrag) {
    Enable(dgMultiSelect | dgRowSelect);
    grid.SetDragMode(dmAutomatic);
    const QSignalSpy drags(&grid, &TDataGrid::OnEndDrag);
    user.Drag(user.Middle(1, 1), user.Middle(1, 3));
    user.Drag(user.Middle(1, 2), user.Middle(1, 6));
    EXPECT_EQ(drags.count(), 1);
    user.Click(1, 2, Ctrl);
    EXPECT_EQ(SelectedNumbers(), QList({1, 3}));
    user.Click(1, 3);
    EXPECT_EQ(SelectionType(), gstNon);
}

TEST_F(Mouse, ADropIsReportedOnlyWhereTheHandlerAcceptsIt) {
    grid.OnDragOver = [&](QObject*, QPoint point, bool& accept) { accept = grid.MouseCoord(point).row == 2; };
    const QSignalSpy drops(&grid, &TDataGrid::OnDragDrop);
    const QMimeData data;
    for (const int row : {1, 2}) {
        QDragEnterEvent enter(user.Middle(1, 0), Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(grid.viewport(), &enter);
        QDropEvent drop(user.Middle(1, row), Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(grid.viewport(), &drop);
    }
    ASSERT_EQ(drops.count(), 1);
    EXPECT_EQ(drops[0][1], user.Middle(1, 2));
}

TEST_F(Mouse, RightToLeftMirrorsKeysSizingMovingSelectingAndButtons) {
    grid.setLayoutDirection(Qt::RightToLeft);
    ASSERT_GT(user.Middle(1, 1).x(), user.Middle(2, 1).x());
    user.Click(2, 3);
    user.Key(Qt::Key_Left);
    EXPECT_EQ(user.Current(), (TGridCoord{3, 3}));

    const QPoint border(grid.CellRect(1, 0).left() - 1, 3);
    user.Drag(border, border - QPoint(15, 0));
    EXPECT_EQ(Column(0).Width(), 95);
    user.Drag(user.Middle(1, 0), user.Middle(2, 0));
    EXPECT_EQ(Column(1).FieldName(), "NAME");

    Enable(dgMultiSelect);
    user.Drag(user.Middle(1, 2), user.Middle(2, 4));
    EXPECT_EQ(grid.Selection().Rect().VisibleColumns(), TColumnsList({&Column(0), &Column(1)}));
    user.Drag(user.Middle(0, 2), user.Middle(1, 3));
    EXPECT_EQ(SelectedNumbers(), QList({2, 3}));

    Column(3).SetAlwaysShowEditButton(true);
    Click(grid.CellRect(4, 5).topLeft() + QPoint(4, 4));
    ASSERT_TRUE(grid.ShownEditor());
    EXPECT_TRUE(grid.ShownEditor()->ActiveList());
}

TEST_F(Mouse, HintsShowWhatIsCutOffAndATitlesOwnText) {
    ASSERT_TRUE(FindPublishedProp(grid, "ShowHint").Write(grid, true)) << "as a settings file may set it";
    Column(0).SetToolTips(true);
    Column(0).SetWidth(30);
    Column(1).Title().SetHint("Год партии");
    user.Move(user.Middle(1, 3));
    ASSERT_TRUE(ShownHint());
    EXPECT_EQ(ShownHint()->Hint().text, "Сидоров");
    EXPECT_GT(ShownHint()->width(), 32);
    EXPECT_FALSE(ShownHint()->geometry().contains(grid.viewport()->mapToGlobal(user.Middle(1, 3))));
    user.Wheel(-120);
    EXPECT_FALSE(ShownHint());
    user.Move(user.Middle(1, 7));
    EXPECT_FALSE(ShownHint());

    const QPoint title = user.Middle(2, 0);
    user.Move(title);
    EXPECT_FALSE(ShownHint());
    QHelpEvent rested(QEvent::ToolTip, title, grid.viewport()->mapToGlobal(title));
    QApplication::sendEvent(grid.viewport(), &rested);
    ASSERT_TRUE(ShownHint());
    EXPECT_EQ(ShownHint()->Hint().text, "Год партии");
}

TEST_F(Mouse, ADataHintLooksLikeItsCellAndIsMeasuredLessTheMargin) {
    grid.SetShowHint(true);
    Column(0).SetToolTips(true);
    Column(0).Font()->SetColor(clNavy);
    grid.OnGetCellParams = [&](TColumn&, TFont& font, TColor& background, TGridDrawState) {
        if (Field("NAME").AsString() == "Петров") {
            font.SetColor(clMaroon);
            background = clTeal;
        }
    };
    // The text is measured against the cell less 2 pixels and the whole margin.
    const int text = TextPixelWidth(Column(0).Font()->ToQFont(), "Сидоров");
    for (const auto& [spare, hinted] : {std::pair{3, true}, {4, false}}) {
        Column(0).SetWidth(text + 2 + spare);
        user.Move(user.Middle(1, 3));
        EXPECT_EQ(bool(ShownHint()), hinted) << spare;
        user.Move(user.Middle(2, 3));
    }
    Column(0).SetWidth(30);
    const struct {
        int row;
        TColor ink, background;
    } cases[] = {{2, clMaroon, clTeal}, {3, clNavy, clWindow}};
    for (const auto& [row, ink, background] : cases) {
        user.Move(user.Middle(1, row));
        ASSERT_TRUE(ShownHint()) << row;
        EXPECT_EQ(ShownHint()->Hint().font.Color(), ink) << row;
        const QImage shot = ShownHint()->grab().toImage();
        EXPECT_EQ(shot.pixelColor(3, 3), background.ToQColor()) << row;
        user.Move(user.Middle(2, row));
    }
}

}  // namespace
}  // namespace grid
