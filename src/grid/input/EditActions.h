// Cut, copy, paste, delete and select all, as a window's menu and the grid's keys offer them.
#pragma once

#include "grid/DataGridTypes.h"

namespace grid {

class TCustomDataGrid;

bool CanExecuteAction(const TCustomDataGrid& grid, TDataGridEditAction action);
// Does nothing, and returns false, unless CanExecuteAction.
bool ExecuteAction(TCustomDataGrid& grid, TDataGridEditAction action);

// The grid may be changed, has a record, and allows deleting.
bool CanDeleteRecords(const TCustomDataGrid& grid);

}  // namespace grid
