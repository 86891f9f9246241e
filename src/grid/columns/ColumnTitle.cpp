#include "grid/columns/ColumnTitle.h"

#include <algorithm>

#include "grid/DataGrid.h"
#include "grid/painting/GridPictures.h"

namespace grid {

TColumnTitle::TColumnTitle(TColumn& column)
    : column_(column),
      font_([&column] { return column.Grid() ? column.Grid()->TitleFont() : column.Font(); },
            [&column] { column.Changed(); }) {}

void TColumnTitle::Assign(const TColumnTitle& source) {
    if (source.own_.alignment)
        SetAlignment(source.Alignment());
    if (source.own_.color)
        SetColor(source.Color());
    if (source.own_.caption)
        SetCaption(source.Caption());
    if (source.font_.Assigned())
        SetFont(*source.Font());
    SetTitleButton(source.TitleButton());
    SetSortMarker(source.SortMarker());
    SetEndEllipsis(source.EndEllipsis());
    SetToolTips(source.ToolTips());
    SetOrientation(source.Orientation());
}

void TColumnTitle::RestoreDefaults() {
    own_ = {};
    font_.RestoreDefault();
    column_.Changed();
}

TColumnProps TColumnTitle::AssignedProps() const {
    return TColumnProps()
        .setFlag(TColumnProp::TitleColor, own_.color.has_value())
        .setFlag(TColumnProp::TitleCaption, own_.caption.has_value())
        .setFlag(TColumnProp::TitleAlignment, own_.alignment.has_value())
        .setFlag(TColumnProp::TitleFont, font_.Assigned())
        .setFlag(TColumnProp::TitleButton, own_.titleButton.has_value())
        .setFlag(TColumnProp::TitleEndEllipsis, own_.endEllipsis.has_value())
        .setFlag(TColumnProp::TitleToolTips, own_.toolTips.has_value())
        .setFlag(TColumnProp::TitleOrientation, own_.orientation.has_value());
}

const TColumnTitleDefValues& TColumnTitle::Defaults() const {
    return column_.Defaults().Title();
}

QString TColumnTitle::Caption() const {
    if (own_.caption)
        return *own_.caption;
    const TField* field = column_.Field();
    return field ? field->DisplayName() : column_.FieldName();
}

void TColumnTitle::SetCaption(const QString& caption) {
    if (column_.Stored()) {
        if (Store(own_.caption, caption))
            column_.Changed();
    } else if (TField* field = column_.WriteThroughField()) {
        field->SetDisplayLabel(caption);
    }
}

TAlignment TColumnTitle::Alignment() const {
    return own_.alignment.value_or(Defaults().Alignment());
}

void TColumnTitle::SetAlignment(TAlignment alignment) {
    if (Store(own_.alignment, alignment))
        column_.Changed();
}

TColor TColumnTitle::Color() const {
    return own_.color.value_or(Defaults().Color());
}

void TColumnTitle::SetColor(TColor color) {
    if (Store(own_.color, color))
        column_.Changed();
}

bool TColumnTitle::EndEllipsis() const {
    return own_.endEllipsis.value_or(Defaults().EndEllipsis());
}

void TColumnTitle::SetEndEllipsis(bool ellipsis) {
    if (Store(own_.endEllipsis, ellipsis))
        column_.Changed();
}

TTextOrientation TColumnTitle::Orientation() const {
    return own_.orientation.value_or(Defaults().Orientation());
}

void TColumnTitle::SetOrientation(TTextOrientation orientation) {
    if (Store(own_.orientation, orientation))
        column_.Changed();
}

bool TColumnTitle::TitleButton() const {
    return own_.titleButton.value_or(Defaults().TitleButton());
}

void TColumnTitle::SetTitleButton(bool button) {
    if (Store(own_.titleButton, button))
        column_.Changed();
}

bool TColumnTitle::ToolTips() const {
    return own_.toolTips.value_or(Defaults().ToolTips());
}

void TColumnTitle::SetImageIndex(int index) {
    if (Store(imageIndex_, index))
        column_.Changed();
}

bool TColumnTitle::ShowsImage() const {
    return imageIndex_ != -1 && column_.Grid() && column_.Grid()->TitleImages();
}

bool TColumnTitle::GridIsLoading() const {
    return column_.Grid() && column_.Grid()->IsLoading();
}

QList<TColumnTitle*> TColumnTitle::Others() const {
    QList<TColumnTitle*> others;
    for (TColumn* column : column_.Collection().Items()) {
        if (column != &column_)
            others.append(&column->Title());
    }
    return others;
}

void TColumnTitle::Unmark() {
    for (TColumnTitle* other : Others()) {
        if (sortIndex_ > 0 && other->sortIndex_ > sortIndex_)
            --other->sortIndex_;
    }
    sortMarker_ = smNone;
    sortIndex_ = 0;
}

void TColumnTitle::ClearOtherMarkers() {
    for (TColumnTitle* other : Others())
        other->Unmark();
}

void TColumnTitle::SetSortMarker(TColumnSortMarker marker) {
    if (!Store(sortMarker_, marker) || GridIsLoading())
        return;
    const TCustomDataGrid* grid = column_.Grid();
    if (marker == smNone) {
        Unmark();
    } else if (!grid || !grid->Has(dghMultiSortMarking)) {
        ClearOtherMarkers();
        sortIndex_ = 1;
    } else if (sortIndex_ == 0) {
        sortIndex_ = 1 + int(column_.Collection().SortMarked().size());
    }
    column_.Changed();
}

void TColumnTitle::SetSortIndex(int index) {
    index = std::max(index, 0);
    if (GridIsLoading()) {
        sortIndex_ = index;
        return;
    }
    if (sortMarker_ == smNone || index == 0)
        return;
    for (TColumnTitle* other : Others()) {
        if (other->sortIndex_ == index) {
            std::swap(other->sortIndex_, sortIndex_);
            column_.Changed();
            return;
        }
    }
}

void TColumnTitle::SetNextSortMarkerValue(bool keepMulti) {
    if (!keepMulti)
        ClearOtherMarkers();
    const TColumnSortMarker afterUp = keepMulti ? smNone : smDown;
    SetSortMarker(sortMarker_ == smNone ? smDown : sortMarker_ == smDown ? smUp : afterUp);
}

int TColumnTitle::SortMarkerWidth() const {
    if (sortIndex_ == 0)
        return 0;
    const bool numbered = column_.Collection().SortMarked().size() > 1;
    return FitSortMark(numbered ? sortIndex_ : 0, column_.Width()).width;
}

}  // namespace grid
