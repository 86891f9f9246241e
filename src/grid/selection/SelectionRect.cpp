#include "grid/selection/SelectionRect.h"

#include <algorithm>

#include "grid/DataGrid.h"
#include "platform/data/DataSet.h"

namespace grid {

void TDataGridSelectionRect::Select(int dataCol, const TBookmark& record, bool add) {
    grid_.Selection().ClearUnless(gstRectangle);
    shift_ = {dataCol, record};
    if (!add || !HasAnchor())
        anchor_ = shift_;
    grid_.Selection().SetType(anchor_ == shift_ ? gstNon : gstRectangle);
    grid_.Invalidate();
}

void TDataGridSelectionRect::Clear() {
    if (anchor_ != shift_)
        grid_.Invalidate();
    anchor_ = shift_ = {};
}

auto TDataGridSelectionRect::Bounds() const -> std::pair<TCorner, TCorner> {
    TDataSet* dataSet = grid_.ActiveDataSet();
    if (!dataSet)
        throw Exception("Error in TDataGridSelectionRect.GetBottomRow");
    const auto [left, right] = std::minmax(anchor_.col, shift_.col);
    const bool downwards = dataSet->CompareBookmarks(anchor_.record, shift_.record) <= 0;
    return {{left, (downwards ? anchor_ : shift_).record}, {right, (downwards ? shift_ : anchor_).record}};
}

bool TDataGridSelectionRect::DataCellSelected(int dataCol, const TBookmark& record) const {
    TDataSet* dataSet = grid_.ActiveDataSet();
    if (!dataSet)
        throw Exception("Error in function TDataGridSelectionRect.CellSelected");
    const auto [first, last] = Bounds();
    return first.col <= dataCol && dataCol <= last.col && dataSet->CompareBookmarks(first.record, record) <= 0 &&
           dataSet->CompareBookmarks(record, last.record) <= 0;
}

TBookmark TDataGridSelectionRect::TopRow() const {
    return Bounds().first.record;
}

TBookmark TDataGridSelectionRect::BottomRow() const {
    return Bounds().second.record;
}

int TDataGridSelectionRect::LeftCol() const {
    return Bounds().first.col;
}

int TDataGridSelectionRect::RightCol() const {
    return Bounds().second.col;
}

TColumnsList TDataGridSelectionRect::VisibleColumns() const {
    TColumnsList columns = grid_.Columns().Items().mid(LeftCol(), RightCol() - LeftCol() + 1);
    columns.removeIf([](const TColumn* column) { return !column->Visible(); });
    return columns;
}

}  // namespace grid
