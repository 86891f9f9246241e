#include "grid/columns/ColumnFooter.h"

#include <algorithm>

#include "grid/DataGrid.h"

namespace grid {

TColumnFooter::TColumnFooter(TColumn& column)
    : column_(column),
      font_([&column] { return column.Grid() ? column.Grid()->FooterFont() : column.Font(); },
            [&column] { column.Changed(); }) {}

void TColumnFooter::Assign(const TColumnFooter& source) {
    if (source.alignment_)
        alignment_ = source.alignment_;
    if (source.color_)
        color_ = source.color_;
    if (source.FontAssigned())
        SetFont(*source.Font());
    endEllipsis_ = source.endEllipsis_;
    valueType_ = source.valueType_;
    fieldName_ = source.fieldName_;
    value_ = source.value_;
    wordWrap_ = source.wordWrap_;
    UpdateTotal();
    column_.Changed();
}

void TColumnFooter::RestoreDefaults() {
    alignment_.reset();
    color_.reset();
    font_.RestoreDefault();
    column_.Changed();
}

TAlignment TColumnFooter::Alignment() const {
    return alignment_.value_or(column_.Alignment());
}

void TColumnFooter::SetAlignment(TAlignment alignment) {
    if (Store(alignment_, alignment))
        column_.Changed();
}

TColor TColumnFooter::Color() const {
    return color_.value_or(column_.Grid() ? column_.Grid()->FooterColor() : clWindow);
}

void TColumnFooter::SetColor(TColor color) {
    if (Store(color_, color))
        column_.Changed();
}

void TColumnFooter::SetEndEllipsis(bool ellipsis) {
    if (Store(endEllipsis_, ellipsis))
        column_.Changed();
}

void TColumnFooter::SetWordWrap(bool wrap) {
    if (Store(wordWrap_, wrap))
        column_.Changed();
}

void TColumnFooter::SetValue(const QString& value) {
    if (Store(value_, value))
        column_.Changed();
}

void TColumnFooter::SetValueType(TFooterValueType type) {
    if (Store(valueType_, type)) {
        UpdateTotal();
        column_.Changed();
    }
}

void TColumnFooter::SetFieldName(const QString& name) {
    if (Store(fieldName_, name)) {
        UpdateTotal();
        column_.Changed();
    }
}

QString TColumnFooter::TotalledFieldName() const {
    return fieldName_.isEmpty() ? column_.FieldName() : fieldName_;
}

TDBSum* TColumnFooter::Total() const {
    if (!total_)
        return nullptr;
    // The collection is public, so the item may have been taken out of it.
    const auto& totals = column_.Grid()->SumList().SumCollection().Items();
    return std::ranges::count(totals, total_, &std::unique_ptr<TDBSum>::get) > 0 ? total_ : nullptr;
}

void TColumnFooter::UpdateTotal() {
    if (!column_.Grid() || (valueType_ != fvtSum && valueType_ != fvtAvg && valueType_ != fvtCount))
        return DropTotal();
    TDBSumCollection& totals = column_.Grid()->SumList().SumCollection();
    totals.Update([&] {
        if (!Total())
            total_ = &totals.Add();
        total_->SetGroupOperation(valueType_ == fvtSum ? goSum : valueType_ == fvtAvg ? goAvg : goCount);
        total_->SetFieldName(valueType_ == fvtCount ? QString() : TotalledFieldName());
    });
}

void TColumnFooter::DropTotal() {
    const TDBSum* total = Total();
    total_ = nullptr;
    if (total)
        column_.Grid()->SumList().SumCollection().Remove(*total);
}

TColumnFooter& TColumnFooters::Add() {
    TColumnFooter& footer = *items_.emplace_back(std::make_unique<TColumnFooter>(column_));
    column_.Changed();
    return footer;
}

void TColumnFooters::Delete(int index) {
    (*this)[index].DropTotal();
    items_.erase(items_.begin() + index);
    column_.Changed();
}

void TColumnFooters::Clear() {
    while (Count() > 0)
        Delete(Count() - 1);
}

void TColumnFooters::Assign(const TColumnFooters& source) {
    if (&source == this)
        return;
    Clear();
    for (const auto& footer : source.items_)
        Add().Assign(*footer);
}

}  // namespace grid
