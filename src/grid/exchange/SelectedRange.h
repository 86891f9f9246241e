// The columns and the records that a grid's selection covers, and the walk over them that export, import and deletion
// share. The grid's link must be active.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "grid/DataGridTypes.h"
#include "platform/data/DataTypes.h"

class TDataSet;

namespace grid {

class TCustomDataGrid;

using TRecords = std::vector<TBookmark>;

// The grid's open data set; throws EDatabaseError when it has none.
TDataSet& OpenDataSetOf(const TCustomDataGrid& grid);
TDataGridSelectionType SelectionKind(const TCustomDataGrid& grid, bool all);

// For gstNon these give what lies right of and below the current cell, that cell included.
TColumnsList ColumnsOf(const TCustomDataGrid& grid, TDataGridSelectionType kind);
// Listed beforehand, because changing a record may sort it to another place. Moves the data set. The walk ends
// early once it has found `enough` records.
TRecords RecordsOf(const TCustomDataGrid& grid, TDataGridSelectionType kind,
                   qint64 enough = std::numeric_limits<qint64>::max());

// Makes each record current in turn, leaving out those that are gone, for as long as `visit` returns true.
void VisitRecords(TDataSet& dataSet, const TRecords& records, const std::function<bool()>& visit);

// Runs `walk` with the controls disabled and then returns to the record that was current. After a failure a record that
// is being edited stays current instead, since leaving it would post half of a change.
void KeepingPlace(TDataSet& dataSet, const std::function<void()>& walk);

}  // namespace grid
