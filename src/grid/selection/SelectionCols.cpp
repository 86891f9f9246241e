#include "grid/selection/SelectionCols.h"

#include <algorithm>

#include "grid/DataGrid.h"

namespace grid {

void TDataGridSelectionCols::Add(TColumn& column) {
    if (!items_.contains(&column))
        items_.insert(std::ranges::upper_bound(std::as_const(items_), column.Index(), {}, &TColumn::Index), &column);
}

void TDataGridSelectionCols::SetSelected(TColumn& column, bool selected) {
    if (selected)
        Add(column);
    else
        items_.removeOne(&column);
}

void TDataGridSelectionCols::AnchorAt(TColumn& column) {
    anchor_ = &column;
    changedByRange_.clear();
}

void TDataGridSelectionCols::Changed() {
    grid_.Selection().SetType(items_.isEmpty() ? gstNon : gstColumns);
    grid_.Invalidate();
}

void TDataGridSelectionCols::Select(TColumn& column, bool add) {
    grid_.Selection().ClearUnless(gstColumns);
    if (!add)
        items_.clear();
    Add(column);
    AnchorAt(column);
    Changed();
}

void TDataGridSelectionCols::InvertSelect(TColumn& column) {
    grid_.Selection().ClearUnless(gstColumns);
    SetSelected(column, !items_.contains(&column));
    AnchorAt(column);
    Changed();
}

void TDataGridSelectionCols::SelectShift(TColumn& column) {
    grid_.Selection().ClearUnless(gstColumns);
    if (!anchor_) {
        Select(column, true);
        return;
    }
    const bool selecting = items_.contains(anchor_);
    for (TColumn* changed : std::exchange(changedByRange_, {}))
        SetSelected(*changed, !selecting);

    const auto [first, last] = std::minmax({anchor_->Index(), column.Index()});
    for (TColumn* inRange : grid_.Columns().Items().mid(first, last - first + 1)) {
        if (inRange->Visible() && items_.contains(inRange) != selecting) {
            SetSelected(*inRange, selecting);
            changedByRange_.append(inRange);
        }
    }
    Changed();
}

void TDataGridSelectionCols::Refresh() {
    const auto gone = [this](const TColumn* column) { return grid_.Columns().IndexOf(column) < 0; };
    items_.removeIf(gone);
    changedByRange_.removeIf(gone);
    if (gone(anchor_))
        anchor_ = nullptr;
    std::ranges::sort(items_, {}, &TColumn::Index);
    grid_.Selection().UpdateState();
}

void TDataGridSelectionCols::Clear() {
    if (!items_.isEmpty())
        grid_.Invalidate();
    items_.clear();
    changedByRange_.clear();
    anchor_ = nullptr;
}

}  // namespace grid
