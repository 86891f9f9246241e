// What the user has selected in a data grid: records, a rectangle of cells, whole columns, or everything. There is one
// kind at a time; the records themselves are the grid's SelectedRows. The grid owns it.
#pragma once

#include "grid/DataGridTypes.h"
#include "grid/selection/SelectionCols.h"
#include "grid/selection/SelectionRect.h"

namespace grid {

class TDataGridSelection {
public:
    explicit TDataGridSelection(TCustomDataGrid& grid) : grid_(grid), columns_(grid), rect_(grid) {}
    Q_DISABLE_COPY_MOVE(TDataGridSelection)

    TDataGridSelectionType SelectionType() const { return type_; }
    TDataGridSelectionCols& Columns() { return columns_; }
    const TDataGridSelectionCols& Columns() const { return columns_; }
    TDataGridSelectionRect& Rect() { return rect_; }
    const TDataGridSelectionRect& Rect() const { return rect_; }

    // The indicator is column -1.
    bool DataCellSelected(int dataCol, const TBookmark& record) const;
    // Selected as a whole.
    bool ColumnSelected(const TColumn& column) const;
    void Clear();
    void SelectAll();
    // Records or columns of which none is left become gstNon.
    void UpdateState();
    // SelectedRows has changed: as soon as it holds a record, it is the selection.
    void RowsChanged();

private:
    friend class TDataGridSelectionCols;
    friend class TDataGridSelectionRect;

    // Drops a selection of any other kind.
    void ClearUnless(TDataGridSelectionType type);
    // The editor is away for as long as something is selected.
    void SetType(TDataGridSelectionType type);

    TCustomDataGrid& grid_;
    TDataGridSelectionType type_ = gstNon;
    TDataGridSelectionCols columns_;
    TDataGridSelectionRect rect_;
};

}  // namespace grid
