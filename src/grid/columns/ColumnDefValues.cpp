#include "grid/columns/ColumnDefValues.h"

#include "grid/DataGrid.h"

namespace grid {

void TColumnTitleDefValues::Assign(const TColumnTitleDefValues& source) {
    if (source.alignment_)
        alignment_ = source.alignment_;
    if (source.color_)
        color_ = source.color_;
    orientation_ = source.orientation_;
    endEllipsis_ = source.endEllipsis_;
    titleButton_ = source.titleButton_;
    toolTips_ = source.toolTips_;
    if (grid_)
        grid_->LayoutChanged();
}

TAlignment TColumnTitleDefValues::Alignment() const {
    return alignment_.value_or(grid_ && grid_->UseMultiTitle() ? taCenter : taLeftJustify);
}

void TColumnTitleDefValues::SetAlignment(TAlignment alignment) {
    if (Store(alignment_, alignment) && grid_)
        grid_->LayoutChanged();
}

TColor TColumnTitleDefValues::Color() const {
    return color_.value_or(grid_ ? grid_->FixedColor() : clBtnFace);
}

void TColumnTitleDefValues::SetColor(TColor color) {
    if (Store(color_, color) && grid_)
        grid_->Invalidate();
}

void TColumnTitleDefValues::SetEndEllipsis(bool ellipsis) {
    if (Store(endEllipsis_, ellipsis) && grid_)
        grid_->Invalidate();
}

void TColumnTitleDefValues::SetOrientation(TTextOrientation orientation) {
    if (Store(orientation_, orientation) && grid_)
        grid_->LayoutChanged();
}

void TColumnDefValues::Assign(const TColumnDefValues& source) {
    values_ = source.values_;
    title_.Assign(source.title_);
}

void TColumnDefValues::SetAlwaysShowEditButton(bool show) {
    if (Store(values_.alwaysShowEditButton, show) && grid_)
        grid_->Invalidate();
}

void TColumnDefValues::SetEndEllipsis(bool ellipsis) {
    if (Store(values_.endEllipsis, ellipsis) && grid_)
        grid_->Invalidate();
}

}  // namespace grid
