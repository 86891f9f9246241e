#include <QTemporaryDir>

#include "GridFixture.h"
#include "platform/sql/SqlConnection.h"
#include "platform/sql/SqlTable.h"
#include "platform/ui/grid/BookmarkList.h"
#include "platform/ui/grid/GridDataLink.h"

namespace grid {
namespace {

class Selection : public TGridFixture {
protected:
    Selection() {
        UseColumns({"NAME", "YEAR", "FEE", "SCORE_ID", "SCORE", "WON"});
        Enable(dgMultiSelect);
        user.Open({600, 300});
    }

    TBookmark Record(int row) const {
        const auto view = grid.DataLink().ViewRow(row);
        return games.Bookmark();
    }
    // "#" for each selected cell.
    QString Cells(int row) const {
        QString cells;
        for (int col = 0; col < grid.Columns().Count(); ++col)
            cells += selection.DataCellSelected(col, Record(row)) ? u'#' : u'.';
        return cells;
    }

    TDataGridSelection& selection = grid.Selection();
    TDataGridSelectionCols& columns = selection.Columns();
};

TEST_F(Selection, ARangeOfColumnsTakesTheAnchorsStateAndGivesBackWhatItLeaves) {
    enum TStep { Select, Add, Invert, Shift };
    const struct {
        TStep step;
        int column;
        const char* cells;
    } steps[] = {
        {Shift, 4, "....#."}, {Invert, 4, "......"}, {Select, 2, "..#..."}, {Shift, 5, "..####"},
        {Shift, 3, "..##.."}, {Shift, 0, "###..."},  {Add, 4, "###.#."},    {Shift, 1, "#####."},
        {Shift, 4, "###.#."}, {Invert, 0, ".##.#."}, {Shift, 3, "....#."},  {Shift, 1, "..#.#."},
    };
    for (const auto& [step, index, cells] : steps) {
        TColumn& column = Column(index);
        step == Shift    ? columns.SelectShift(column)
        : step == Invert ? columns.InvertSelect(column)
                         : columns.Select(column, step == Add);
        EXPECT_EQ(Cells(0), cells);
        EXPECT_EQ(selection.SelectionType(), Cells(0).contains(u'#') ? gstColumns : gstNon);
    }
}

TEST_F(Selection, SelectedColumnsFollowHidingMovingAndDeleting) {
    Column(1).SetVisible(false);
    columns.Select(Column(0), false);
    columns.SelectShift(Column(2));
    EXPECT_EQ(Cells(0), "#.#...");
    Column(0).SetIndex(4);
    EXPECT_EQ(columns.Items(), (TColumnsList{&Column(1), &Column(4)}));
    grid.Columns().Delete(4);
    grid.Columns().Delete(1);
    EXPECT_EQ(selection.SelectionType(), gstNon);
    columns.SelectShift(Column(2));
    EXPECT_EQ(Cells(0), "..#.");
}

TEST_F(Selection, ARectangleLiesBetweenItsCornersInAnyDirection) {
    TDataGridSelectionRect& rect = selection.Rect();
    rect.Select(3, Record(2), false);
    EXPECT_EQ(selection.SelectionType(), gstNon);
    rect.Select(1, Record(1), true);
    EXPECT_EQ((QStringList{Cells(0), Cells(1), Cells(2), Cells(3)}),
              (QStringList{"......", ".###..", ".###..", "......"}));
    EXPECT_EQ(rect.TopRow(), Record(1));
    EXPECT_EQ(rect.RightCol(), 3);
    rect.Select(3, Record(2), true);
    EXPECT_EQ(selection.SelectionType(), gstNon);

    games.Close();
    EXPECT_THROW(rect.LeftCol(), Exception);
    EXPECT_THROW(rect.DataCellSelected(0, {}), Exception);
}

TEST_F(Selection, EachKindDrivesTheOthersOutAndTheEditorAway) {
    Enable(dgAlwaysShowEditor);
    const struct {
        TDataGridSelectionType type;
        std::function<void()> select;
        const char* cells;
    } kinds[] = {
        {gstRecordBookmarks, [&] { grid.SelectedRows().SetCurrentRowSelected(true); }, "######"},
        {gstColumns, [&] { columns.Select(Column(5), true); }, ".....#"},
        {gstRectangle,
         [&] {
             selection.Rect().Select(0, Record(0), true);
             selection.Rect().Select(1, Record(0), true);
         },
         "##...."},
        {gstAll, [&] { selection.SelectAll(); }, "######"},
    };
    for (const auto& first : kinds) {
        for (const auto& second : kinds) {
            first.select();
            second.select();
            EXPECT_EQ(selection.SelectionType(), second.type);
            EXPECT_EQ(Cells(0), second.cells);
            EXPECT_EQ(grid.SelectedRows().Count(), second.type == gstRecordBookmarks);
            EXPECT_EQ(columns.Items().size(), second.type == gstColumns);
            EXPECT_FALSE(grid.EditorMode());
            selection.Clear();
            EXPECT_TRUE(grid.EditorMode());
        }
    }
}

TEST_F(Selection, EndsWhenItsKindIsForbiddenOrItsDataSetGoes) {
    const std::function<void()> endings[] = {
        [&] { grid.SetAllowedSelections(gstRecordBookmarks); },
        [&] { grid.SetOptions(grid.Options() & ~dgMultiSelect); },
        [&] { games.Close(); },
    };
    for (const auto& end : endings) {
        columns.Select(Column(0), false);
        end();
        EXPECT_EQ(selection.SelectionType(), gstNon);
    }
}

TEST_F(Selection, RecordsStaySelectedWhenTheTableIsSortedAnew) {
    const QTemporaryDir folder;
    TSqlConnection connection;
    connection.Open(folder.filePath("games.db"), TSqlAccess::Create);
    connection.ExecuteScript("CREATE TABLE T (YEAR INTEGER); INSERT INTO T VALUES (5), (4), (3), (2), (1)");
    TSqlTable table(connection, "T");
    table.Open();
    source.SetDataSet(&table);
    for (int count = 0; count < 4; ++count, table.Next())
        grid.SelectedRows().SetCurrentRowSelected(true);

    table.SetIndexFieldNames("YEAR");
    for (; !table.Eof(); table.Next())
        EXPECT_EQ(grid.SelectedRows().CurrentRowSelected(), table.RecNo() > 1) << table.RecNo();
    grid.SelectedRows().SetCurrentRowSelected(false);
    grid.SelectedRows().Delete();
    EXPECT_EQ(table.RecordCount(), 2);
    EXPECT_TRUE(table.Locate("YEAR", 5));
}

}  // namespace
}  // namespace grid
