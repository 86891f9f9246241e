#include "grid/selection/DataGridSelection.h"

#include "grid/DataGrid.h"
#include "platform/ui/grid/BookmarkList.h"

namespace grid {

bool TDataGridSelection::DataCellSelected(int dataCol, const TBookmark& record) const {
    switch (type_) {
    case gstRecordBookmarks:
        return grid_.SelectedRows().Contains(record);
    case gstRectangle:
        return dataCol >= 0 && rect_.DataCellSelected(dataCol, record);
    case gstColumns:
        return columns_.Items().contains(grid_.ColumnAt(dataCol));
    default:
        return type_ == gstAll;
    }
}

bool TDataGridSelection::ColumnSelected(const TColumn& column) const {
    return type_ == gstAll || (type_ == gstColumns && columns_.Items().contains(&column));
}

void TDataGridSelection::Clear() {
    if (type_ == gstRecordBookmarks)
        grid_.SelectedRows().Clear();
    rect_.Clear();
    columns_.Clear();
    SetType(gstNon);
}

void TDataGridSelection::ClearUnless(TDataGridSelectionType type) {
    if (type_ != type && type_ != gstNon)
        Clear();
}

void TDataGridSelection::SelectAll() {
    ClearUnless(gstAll);
    SetType(gstAll);
}

void TDataGridSelection::UpdateState() {
    if ((type_ == gstRecordBookmarks && grid_.SelectedRows().Count() == 0) ||
        (type_ == gstColumns && columns_.Items().isEmpty()))
        SetType(gstNon);
}

void TDataGridSelection::RowsChanged() {
    if (grid_.SelectedRows().Count() > 0) {
        ClearUnless(gstRecordBookmarks);
        SetType(gstRecordBookmarks);
    }
    UpdateState();
}

void TDataGridSelection::SetType(TDataGridSelectionType type) {
    if (!Store(type_, type))
        return;
    grid_.Invalidate();
    if (type != gstNon)
        grid_.HideEditor();
    else if (grid_.Has(dgAlwaysShowEditor))
        grid_.ShowEditor();
}

}  // namespace grid
