// The columns that are selected as a whole, in the order of their indexes.
#pragma once

#include "grid/DataGridTypes.h"

namespace grid {

class TCustomDataGrid;

class TDataGridSelectionCols {
public:
    explicit TDataGridSelectionCols(TCustomDataGrid& grid) : grid_(grid) {}
    Q_DISABLE_COPY_MOVE(TDataGridSelectionCols)

    const TColumnsList& Items() const { return items_; }

    // These three drop a selection of another kind first. The first two make the column the anchor.
    void Select(TColumn& column, bool add);
    void InvertSelect(TColumn& column);
    // The visible columns from the anchor to this one take the anchor's state; those that an earlier call had changed
    // and that now lie outside get their own back.
    void SelectShift(TColumn& column);

    void Add(TColumn& column);
    // Forgets the columns that the grid no longer has, and puts the others in order.
    void Refresh();
    void Clear();

private:
    void SetSelected(TColumn& column, bool selected);
    void AnchorAt(TColumn& column);
    void Changed();

    TCustomDataGrid& grid_;
    TColumnsList items_;
    TColumn* anchor_ = nullptr;
    TColumnsList changedByRange_;
};

}  // namespace grid
