#include "grid/exchange/SelectedRange.h"

#include "grid/DataGrid.h"
#include "platform/data/DataSet.h"
#include "platform/ui/grid/BookmarkList.h"

namespace grid {

TDataSet& OpenDataSetOf(const TCustomDataGrid& grid) {
    if (!grid.ActiveDataSet())
        throw EDatabaseError("Cannot perform this operation on a closed dataset");
    return *grid.ActiveDataSet();
}

TDataGridSelectionType SelectionKind(const TCustomDataGrid& grid, bool all) {
    return all ? gstAll : grid.Selection().SelectionType();
}

TColumnsList ColumnsOf(const TCustomDataGrid& grid, TDataGridSelectionType kind) {
    if (kind == gstRectangle)
        return grid.Selection().Rect().VisibleColumns();
    if (kind == gstColumns)
        return grid.Selection().Columns().Items();
    TColumnsList columns = grid.VisibleColumns();
    if (kind == gstNon)
        columns.removeIf([&](const TColumn* column) { return column->Index() < grid.SelectedIndex(); });
    return columns;
}

TRecords RecordsOf(const TCustomDataGrid& grid, TDataGridSelectionType kind, qint64 enough) {
    if (kind == gstRecordBookmarks)
        return grid.SelectedRows().Items();

    TDataSet& dataSet = OpenDataSetOf(grid);
    dataSet.CheckBrowseMode();
    TBookmark last;
    if (kind == gstRectangle) {
        last = grid.Selection().Rect().BottomRow();
        dataSet.GotoBookmark(grid.Selection().Rect().TopRow());
    } else if (kind != gstNon) {
        dataSet.First();
    }
    TRecords records;
    for (bool more = !dataSet.IsEmpty(); more;) {
        records.push_back(dataSet.Bookmark());
        more = records.back() != last && std::ssize(records) < enough && dataSet.MoveBy(1) != 0;
    }
    // When a corner's record has been deleted or has moved, the walk passes records that are not shown as selected.
    if (kind == gstRectangle && !records.empty() &&
        (records.front() != grid.Selection().Rect().TopRow() || records.back() != last)) {
        std::erase_if(records, [&](const TBookmark& record) {
            return !grid.Selection().DataCellSelected(grid.Selection().Rect().LeftCol(), record);
        });
    }
    return records;
}

void VisitRecords(TDataSet& dataSet, const TRecords& records, const std::function<bool()>& visit) {
    for (const TBookmark& record : records) {
        dataSet.GotoBookmark(record);
        if (dataSet.Bookmark() == record && !visit())
            return;
    }
}

void KeepingPlace(TDataSet& dataSet, const std::function<void()>& walk) {
    const TControlsDisabled quiet(dataSet);
    const TBookmark place = dataSet.Bookmark();
    try {
        walk();
    } catch (...) {
        if (dataSet.State() == dsBrowse)
            dataSet.GotoBookmark(place);
        throw;
    }
    dataSet.GotoBookmark(place);
}

}  // namespace grid
