#include "platform/data/FieldSet.h"

#include <algorithm>

#include "platform/data/RecordKey.h"

TField& TFieldSet::Add(TDataSet& dataSet, const TFieldDef& def, TFieldKind kind, const TLookupDef& lookup) {
    if (Find(def.Name))
        throw EDatabaseError(QString("Duplicate field name '%1'").arg(def.Name));
    slots_.push_back(std::unique_ptr<TField>(new TField(dataSet, def, kind, lookup, int(slots_.size()))));
    TField& field = *slots_.back();
    order_.append(&field);
    for (TFieldDef childDef : def.ChildDefs) {
        if (childDef.Label.isEmpty())
            childDef.Label = childDef.Name;
        childDef.Name.prepend(def.Name + '.');
        TField& child = Add(dataSet, childDef, kind);
        child.parent_ = &field;
        field.children_.append(&child);
    }
    return field;
}

void TFieldSet::Clear() {
    order_.clear();
    slots_.clear();
}

bool TFieldSet::Move(TField& field, int index) {
    const qsizetype from = order_.indexOf(&field);
    const qsizetype to = std::clamp<qsizetype>(index, 0, order_.size() - 1);
    order_.move(from, to);
    return from != to;
}

TField* TFieldSet::Find(const QString& name) const {
    const auto found = std::ranges::find_if(
        order_, [&](const TField* field) { return field->FieldName().compare(name, Qt::CaseInsensitive) == 0; });
    return found == order_.end() ? nullptr : *found;
}

TField* TFieldSet::ByName(const QString& name) const {
    if (TField* const field = Find(name))
        return field;
    throw EFieldNotFound(name);
}

QList<TField*> TFieldSet::List(const QString& names) const {
    QList<TField*> fields;
    for (const QString& name : names.split(';', Qt::SkipEmptyParts))
        fields.append(ByName(name.trimmed()));
    return fields;
}

QList<TField*> TFieldSet::OfKind(TFieldKind kind) const {
    QList<TField*> fields;
    for (TField* field : order_) {
        if (field->FieldKind() == kind)
            fields.append(field);
    }
    return fields;
}

QVariant TFieldSet::Values(const QString& names) const {
    QVariantList values;
    for (const TField* field : List(names))
        values.append(field->Value());
    return values.size() > 1 ? values : values.value(0);
}

void TFieldSet::SetValues(const QString& names, const QVariant& values) const {
    const QList<TField*> fields = List(names);
    const QVariantList list = ValuesPerField(values, fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i]->SetValue(list[i]);
}
