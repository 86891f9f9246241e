#include "platform/data/Field.h"

#include <algorithm>

#include <QLocale>

#include "platform/data/DataLink.h"
#include "platform/data/FieldValue.h"
#include "platform/data/NumberText.h"
#include "platform/data/RecordKey.h"

namespace {

EConvertError InvalidValue(const TField& field, const QVariant& value) {
    return EConvertError(
        QString("Значение \"%1\" не подходит для поля \"%2\"").arg(value.toString(), field.DisplayLabel()));
}

}  // namespace

TField::TField(TDataSet& dataSet, const TFieldDef& def, TFieldKind kind, const TLookupDef& lookup, int slot)
    : dataSet_(&dataSet),
      def_(def),
      kind_(kind),
      slot_(slot),
      lookup_(lookup),
      lookupAlive_(lookup.DataSet),
      alignment_(IsInteger() || IsFloat() ? taRightJustify : taLeftJustify),
      currency_(def.Type == ftCurrency) {}

int TField::Index() const {
    return int(dataSet_->Fields().indexOf(this));
}

void TField::SetIndex(int index) {
    if (dataSet_->fields_.Move(*this, index))
        dataSet_->LayoutChanged();
}

bool TField::IsString() const {
    return KindOf(def_.Type) == TValueKind::String;
}

bool TField::IsInteger() const {
    return KindOf(def_.Type) == TValueKind::Integer;
}

bool TField::IsFloat() const {
    return KindOf(def_.Type) == TValueKind::Float;
}

bool TField::IsDateTime() const {
    return KindOf(def_.Type) == TValueKind::DateTime;
}

bool TField::IsBlob() const {
    return KindOf(def_.Type) == TValueKind::Memo || KindOf(def_.Type) == TValueKind::Blob;
}

TDataSet* TField::LookupDataSet() const {
    return lookupAlive_ ? lookup_.DataSet : nullptr;
}

QVariant TField::Value() const {
    if (IsObject())
        return ObjectValue();
    if (kind_ != fkLookup) {
        const std::vector<QVariant>& values = dataSet_->Viewed().Values;
        return size_t(slot_) < values.size() ? values[slot_] : QVariant();
    }
    // Looked up at every reading, so that it costs nothing when nobody asks and never shows a name that has changed.
    TDataSet* const list = LookupDataSet();
    const QVariant key = dataSet_->FieldValues(lookup_.KeyFields);
    if (!list || !list->Active() || !key.isValid())
        return {};
    return Converted(def_.Type, list->Lookup(lookup_.LookupKeyFields, key, lookup_.ResultField));
}

QVariant TField::ObjectValue() const {
    QVariantList values;
    for (const TField* child : children_)
        values.append(child->Value());
    return std::ranges::any_of(values, &QVariant::isValid) ? QVariant(values) : QVariant();
}

QVariant TField::Converted(TFieldType type, const QVariant& value) const {
    const std::optional<QVariant> converted = ToFieldValue(type, value);
    if (!converted)
        throw InvalidValue(*this, value);
    return *converted;
}

QString TField::AsString() const {
    return IsObject() ? OwnText(false) : FieldValueText(def_.Type, Value());
}

int TField::AsInteger() const {
    return Converted(ftInteger, Value()).toInt();
}

bool TField::AsBoolean() const {
    return Converted(ftBoolean, Value()).toBool();
}

double TField::AsFloat() const {
    return Converted(ftFloat, Value()).toDouble();
}

TDateTime TField::AsDateTime() const {
    return Converted(ftDateTime, Value()).toDouble();
}

QByteArray TField::AsBytes() const {
    return Converted(ftBlob, Value()).toByteArray();
}

void TField::SetValue(const QVariant& value) {
    if (!IsObject())
        return dataSet_->SetFieldValue(*this, Converted(def_.Type, value));
    const QVariantList values = ValuesPerField(value, children_.size());
    for (qsizetype i = 0; i < children_.size(); ++i)
        children_[i]->SetValue(values[i]);
}

QString TField::DisplayText() const {
    return OnGetText ? OnGetText(true) : OwnText(true);
}

QString TField::Text() const {
    return OnGetText ? OnGetText(false) : OwnText(false);
}

QString TField::OwnText(bool displayText) const {
    const QVariant value = Value();
    if (!value.isValid())
        return {};
    if (IsObject()) {
        QStringList parts;
        for (const TField* child : children_)
            parts.append(displayText ? child->DisplayText() : child->Text());
        return '(' + parts.join("; ") + ')';
    }
    if (displayText && IsBlob())
        return KindOf(def_.Type) == TValueKind::Memo ? "(Memo)" : "(Blob)";
    if (displayText && !displayFormat_.isEmpty()) {
        if (IsInteger() || IsFloat())
            return FormatFloat(displayFormat_, value.toDouble());
        if (IsDateTime())
            return QLocale().toString(QDateTime(DateOf(value.toDouble()), TimeOf(value.toDouble()), Qt::UTC),
                                      displayFormat_);
    }
    if (IsFloat())
        return displayText && currency_ ? CurrencyToText(value.toDouble()) : FloatToText(value.toDouble(), precision_);
    return FieldValueText(def_.Type, value);
}

void TField::SetText(const QString& text) {
    if (OnSetText)
        OnSetText(text);
    else
        SetValue(text);
}

bool TField::IsValidChar(QChar character) const {
    if (!IsInteger() && !IsFloat())
        return true;
    const QString signs = IsFloat() ? "+-Ee" + QLocale().decimalPoint() : "+-";
    return (character >= '0' && character <= '9') || signs.contains(character);
}

bool TField::CanModify() const {
    return kind_ == fkData && !readOnly_ && (parent_ ? parent_->CanModify() : dataSet_->CanModify());
}

void TField::FocusControl() {
    TField* unclaimed = this;
    dataSet_->ForEachLink([&](TDataLink& link) {
        if (unclaimed)
            link.FocusControl(unclaimed);
    });
}

template <typename T>
void TField::SetLayoutProperty(T& property, const T& value) {
    if (property == value)
        return;
    property = value;
    dataSet_->LayoutChanged();
}

QString TField::DisplayLabel() const {
    return def_.Label.isEmpty() ? def_.Name : def_.Label;
}

void TField::SetDisplayLabel(const QString& label) {
    SetLayoutProperty(def_.Label, label);
}

int TField::DisplayWidth() const {
    if (def_.Width > 0)
        return def_.Width;
    if (IsString() || IsObject())
        return def_.Size > 0 ? def_.Size : 20;
    return def_.Type == ftBoolean ? 5 : def_.Type == ftDateTime || def_.Type == ftTimeStamp ? 18 : 10;
}

void TField::SetDisplayWidth(int width) {
    SetLayoutProperty(def_.Width, width);
}

void TField::SetVisible(bool visible) {
    SetLayoutProperty(def_.Visible, visible);
}

void TField::SetAlignment(TAlignment alignment) {
    SetLayoutProperty(alignment_, alignment);
}

void TField::SetReadOnly(bool readOnly) {
    SetLayoutProperty(readOnly_, readOnly);
}

void TField::SetDisplayFormat(const QString& format) {
    SetLayoutProperty(displayFormat_, format);
}

void TField::SetEditMask(const QString& mask) {
    SetLayoutProperty(editMask_, mask);
}

void TField::SetPrecision(int digits) {
    SetLayoutProperty(precision_, digits);
}

void TField::SetCurrency(bool currency) {
    SetLayoutProperty(currency_, currency);
}
