#include "grid/input/EditActions.h"

#include "grid/DataGrid.h"
#include "grid/exchange/GridClipboard.h"
#include "platform/data/DataSet.h"

namespace grid {

namespace {

bool CanChangeRecords(const TCustomDataGrid& grid, TDataGridAllowedOperation operation) {
    return grid.CanModifyData() && !grid.DataSet()->IsEmpty() && grid.AllowedOperations().testFlag(operation);
}

}  // namespace

bool CanDeleteRecords(const TCustomDataGrid& grid) {
    return CanChangeRecords(grid, alopDelete);
}

bool CanExecuteAction(const TCustomDataGrid& grid, TDataGridEditAction action) {
    if (!grid.ActiveDataSet())
        return false;
    const TDataGridSelectionType kind = grid.Selection().SelectionType();
    switch (action) {
    case geaCopy:
        return kind != gstNon;
    case geaPaste:
        return grid.CanModifyData() && grid.CanEditRow() && ClipboardHasGridData();
    case geaCut:
    case geaDelete:
        return kind != gstNon &&
               CanChangeRecords(grid, kind == gstRectangle || kind == gstColumns ? alopUpdate : alopDelete);
    case geaSelectAll:
        return !grid.DataSet()->IsEmpty() && grid.AllowedSelections().testFlag(gstAll);
    }
    return false;
}

bool ExecuteAction(TCustomDataGrid& grid, TDataGridEditAction action) {
    if (!CanExecuteAction(grid, action))
        return false;
    grid.WritePendingEdit();
    switch (action) {
    case geaCut:
        CutGridSelection(grid, false);
        break;
    case geaCopy:
        CopyGridSelection(grid, false);
        break;
    case geaPaste:
        PasteToGrid(grid, false);
        break;
    case geaDelete:
        DeleteGridSelection(grid, false);
        break;
    case geaSelectAll:
        grid.Selection().SelectAll();
        break;
    }
    return true;
}

}  // namespace grid
