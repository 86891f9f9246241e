#include "grid/columns/DataGridColumns.h"

#include <algorithm>

#include "grid/DataGrid.h"
#include "grid/GridRoutines.h"
#include "grid/layout/ColumnFitter.h"

namespace grid {

TColumnsState TDataGridColumns::State() const {
    return Count() > 0 && items_.front()->Stored() ? TColumnsState::Customized : TColumnsState::Default;
}

int TDataGridColumns::IndexOf(const TColumn* column) const {
    const auto found = std::ranges::find(items_, column, &std::unique_ptr<TColumn>::get);
    return found == items_.end() ? -1 : int(found - items_.begin());
}

TColumnsList TDataGridColumns::Items() const {
    TColumnsList columns;
    for (const auto& column : items_)
        columns.append(column.get());
    return columns;
}

TColumnsList TDataGridColumns::Visible() const {
    TColumnsList columns = Items();
    columns.removeIf([](const TColumn* column) { return !column->Visible(); });
    return columns;
}

TColumnsList TDataGridColumns::SortMarked() const {
    const auto sortIndex = [](const TColumn* column) { return column->Title().SortIndex(); };
    TColumnsList columns = Items();
    columns.removeIf([&](const TColumn* column) { return sortIndex(column) == 0; });
    std::ranges::stable_sort(columns, {}, sortIndex);
    return columns;
}

std::unique_ptr<TColumn> TDataGridColumns::CreateColumn() {
    return std::make_unique<TColumn>(*this);
}

TColumn& TDataGridColumns::Append(bool stored) {
    std::unique_ptr<TColumn> column = CreateColumn();
    column->stored_ = stored;
    column->CreateParts();
    return *items_.emplace_back(std::move(column));
}

TColumn& TDataGridColumns::Add() {
    const TColumnsBatch batch(*this);
    // At once, not at the layout, so that the new column has its final index.
    while (grid_ && Count() > 0 && !items_.back()->Stored())
        Delete(Count() - 1);
    return Append(true);
}

TColumn& TDataGridColumns::Add(const QString& fieldName) {
    const TColumnsBatch batch(*this);
    TColumn& column = Add();
    column.SetFieldName(fieldName);
    return column;
}

TColumn& TDataGridColumns::AddDefaultColumn() {
    return Append(false);
}

void TDataGridColumns::Delete(int index) {
    const TColumnsBatch batch(*this);
    TColumn& column = (*this)[index];
    column.Title().SetSortMarker(smNone);
    for (TColumnFooter* footer : column.AllFooters())
        footer->DropTotal();
    items_.erase(items_.begin() + index);
    if (grid_)
        grid_->Layout().ColumnsRemoved();
}

void TDataGridColumns::Clear() {
    const TColumnsBatch batch(*this);
    while (Count() > 0)
        Delete(Count() - 1);
}

void TDataGridColumns::Move(int from, int to) {
    if (!Holds(from) || !Holds(to))
        RaiseGridError("Grid index out of range");
    const auto first = items_.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    Update();
}

void TDataGridColumns::Assign(const TDataGridColumns& source) {
    if (&source == this)
        return;
    const TColumnsBatch batch(*this);
    Clear();
    for (const auto& column : source.items_)
        Add().Assign(*column);
}

void TDataGridColumns::BeginUpdate() {
    if (grid_)
        grid_->BeginLayout();
}

void TDataGridColumns::EndUpdate() {
    if (grid_)
        grid_->EndLayout();
}

void TDataGridColumns::Update() {
    if (grid_)
        grid_->LayoutChanged();
}

void TDataGridColumns::MirrorFields(const QList<TField*>& fields) {
    const TColumnsBatch batch(*this);
    const QList<TField*> wanted = fields.isEmpty() ? QList<TField*>{nullptr} : fields;
    // A column whose field has been destroyed still has its name, unlike the empty one.
    const auto shows = [](const TColumn& column, const TField* field) {
        return column.field_ == field && (field || column.fieldName_.isEmpty());
    };
    for (int index = 0; index < wanted.size(); ++index) {
        int found = index;
        while (found < Count() && !shows(*items_[found], wanted[index]))
            ++found;
        if (found == Count())
            AddDefaultColumn().SetField(wanted[index]);
        Move(found, index);
    }
    while (Count() > wanted.size())
        Delete(Count() - 1);
}

void TDataGridColumns::Rebind() {
    for (const auto& column : items_)
        column->field_ = nullptr;
}

void TDataGridColumns::UpdateFooterTotals() {
    for (const auto& column : items_)
        column->UpdateTotals();
}

void TDataGridColumns::ChangeScale(int multiplier, int divisor) {
    const TColumnsBatch batch(*this);
    // Scaling the running sum keeps the rounding errors from adding up.
    int unscaledEdge = 0;
    int scaledEdge = 0;
    for (const auto& column : items_) {
        unscaledEdge += column->Width();
        const int edge = MulDiv(unscaledEdge, multiplier, divisor);
        column->SetFittedWidth(column->LimitWidth(edge - scaledEdge));
        scaledEdge = edge;
        column->SetBaseWidth(MulDiv(column->BaseWidth(), multiplier, divisor));

        if (column->AssignedProps().testFlag(TColumnProp::Font))
            ScaleFont(*column->Font(), multiplier, divisor);
        if (column->AssignedProps().testFlag(TColumnProp::TitleFont))
            ScaleFont(*column->Title().Font(), multiplier, divisor);
        for (TColumnFooter* footer : column->AllFooters()) {
            if (footer->FontAssigned())
                ScaleFont(*footer->Font(), multiplier, divisor);
        }
    }
}

}  // namespace grid
