// What a search looks for: fields, the value wanted in each, and how strings are compared.
#pragma once

#include <QList>

#include "platform/data/Field.h"

class TRecordKey {
public:
    // With several fields, `values` is a QVariantList in their order.
    TRecordKey(const QList<TField*>& fields, const QVariant& values, TLocateOptions options = {});

    const QList<TField*>& Fields() const { return fields_; }
    // In the form in which the fields hold them.
    const QVariantList& Values() const { return values_; }
    TLocateOptions Options() const { return options_; }
    // False when a value is one that its field cannot hold, such as a word for a number.
    bool IsPossible() const { return values_.size() == fields_.size(); }

    // Whether the record that the fields show is the one.
    bool Matches() const;

private:
    QList<TField*> fields_;
    QVariantList values_;
    TLocateOptions options_;
};

// One value for each of `count` fields, out of a QVariantList or a single value. Null is null for all of them.
QVariantList ValuesPerField(const QVariant& values, qsizetype count);
