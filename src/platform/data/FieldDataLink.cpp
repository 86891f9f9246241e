#include "platform/data/FieldDataLink.h"

#include <algorithm>

void TFieldDataLink::SetFieldName(const QString& name) {
    if (name == fieldName_)
        return;
    fieldName_ = name;
    BindField();
}

void TFieldDataLink::BindField() {
    field_ = Active() ? DataSet()->FindField(fieldName_) : nullptr;
    EditingChanged();
    Reset();
}

bool TFieldDataLink::CanModify() const {
    if (ReadOnly() || !field_)
        return false;
    if (field_->FieldKind() == fkLookup)
        return std::ranges::all_of(DataSet()->FieldList(field_->KeyFields()), &TField::CanModify);
    return field_->CanModify();
}

bool TFieldDataLink::Edit() {
    return CanModify() && TDataLink::Edit();
}

void TFieldDataLink::Reset() {
    RecordChanged(nullptr);
}

void TFieldDataLink::ActiveChanged() {
    BindField();
    emit OnActiveChange();
}

void TFieldDataLink::EditingChanged() {
    modified_ = false;
    emit OnEditingChange();
}

void TFieldDataLink::RecordChanged(TField* field) {
    if (field && field != field_)
        return;
    emit OnDataChange();
    modified_ = false;
}

void TFieldDataLink::UpdateData() {
    if (modified_ && field_)
        emit OnUpdateData();
    modified_ = false;
}

void TFieldDataLink::FocusControl(TField*& field) {
    if (field != field_)
        return;
    field = nullptr;
    emit OnFocusRequest();
}
