#include "kit/settings/StoredValues.h"

#include "kit/settings/FormPlacement.h"
#include "kit/settings/PropertyText.h"
#include "kit/utils/KitStrings.h"
#include "platform/core/Exception.h"

namespace kit {

void TStoredValue::SetName(const QString& name) {
    const int index = name.isEmpty() ? -1 : collection_.IndexOf(name);
    if (index >= 0 && &collection_.Item(index) != this)
        throw Exception("String list does not allow duplicates");
    name_ = name;
}

QString TStoredValue::Encoded(const QVariant& value) const {
    return keyString_.isEmpty() ? VariantText(value) : XorEncode(keyString_, VariantText(value));
}

void TStoredValue::Save() {
    if (!collection_.Storage())
        return;
    QVariant value = value_;
    emit OnSave(value);
    collection_.Storage()->WriteString(name_, Encoded(value));
}

void TStoredValue::Restore() {
    if (!collection_.Storage())
        return;
    const QString text = collection_.Storage()->ReadString(name_, Encoded(value_));
    QVariant value = keyString_.isEmpty() ? text : XorDecode(keyString_, text);
    emit OnRestore(value);
    value_ = value;
}

TStoredValue& TStoredValues::Add() {
    return *items_.emplace_back(std::make_unique<TStoredValue>(*this));
}

void TStoredValues::Assign(const TStoredValues& source) {
    if (&source == this)
        return;
    Clear();
    for (const auto& original : source.items_) {
        TStoredValue& copy = Add();
        copy.SetName(original->Name());
        copy.SetValue(original->Value());
        copy.SetKeyString(original->KeyString());
    }
}

int TStoredValues::IndexOf(const QString& name) const {
    for (int i = 0; i < Count(); ++i) {
        if (name.compare(Item(i).Name(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TStoredValues::SaveValues() {
    for (int i = 0; i < Count(); ++i)
        Item(i).Save();
}

void TStoredValues::RestoreValues() {
    for (int i = 0; i < Count(); ++i)
        Item(i).Restore();
}

}  // namespace kit
