#include "platform/ui/grid/GridDataLink.h"

#include <algorithm>

#include "platform/ui/grid/RecordGrid.h"

namespace {

constexpr int Gap = -1;
constexpr int MapLimit = (1 << 28) - 1;

}  // namespace

bool TGridDataLink::MapField(const QString& fieldName) {
    if (FieldCount() >= MapLimit)
        throw EInvalidGridOperation("Grid requested to display more than 256 columns");
    const TField* field = allowMissingFields_ ? DataSet()->FindField(fieldName) : DataSet()->FieldByName(fieldName);
    map_.push_back(field ? field->Index() : Gap);
    return true;
}

TField* TGridDataLink::MappedField(int index) const {
    if (index < 0 || index >= FieldCount() || !DataSet())
        return nullptr;
    return DataSet()->Fields().value(map_[index]);
}

bool TGridDataLink::UsesDefaultFields() const {
    if (allowMissingFields_ && std::ranges::count(map_, Gap) > 0)
        return false;
    return !DataSet() || DataSet()->DefaultFields();
}

void TGridDataLink::ResetEdit() {
    if (modified_)
        RecordChanged(nullptr);
    else if (Active())
        DataSet()->Cancel();
}

void TGridDataLink::ActiveChanged() {
    grid_.LinkActive(Active());
    modified_ = false;
}

void TGridDataLink::DataSetChanged() {
    grid_.DataChanged();
    modified_ = false;
}

void TGridDataLink::DataSetScrolled(int distance) {
    grid_.Scroll(distance);
}

void TGridDataLink::EditingChanged() {
    grid_.EditingChanged();
}

void TGridDataLink::FocusControl(TField*& field) {
    if (!field)
        return;
    grid_.SetSelectedField(field);
    if (grid_.SelectedField() == field && grid_.AcquireFocus()) {
        field = nullptr;
        grid_.ShowEditor();
    }
}

void TGridDataLink::LayoutChanged() {
    grid_.LayoutChanged();
    TDataLink::LayoutChanged();
}

void TGridDataLink::RecordChanged(TField* field) {
    grid_.RecordChanged(field);
    modified_ = false;
}

void TGridDataLink::UpdateData() {
    if (modified_)
        grid_.UpdateData();
    modified_ = false;
}
