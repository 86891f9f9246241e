// The fields of one data set: it owns them, keeps their order and finds them by name, without regard to case.
#pragma once

#include <memory>
#include <vector>

#include <QList>

#include "platform/data/Field.h"

class TFieldSet {
public:
    TField& Add(TDataSet& dataSet, const TFieldDef& def, TFieldKind kind, const TLookupDef& lookup = {});
    void Clear();
    // False when the field is there already.
    bool Move(TField& field, int index);

    const QList<TField*>& All() const { return order_; }
    TField* Find(const QString& name) const;
    TField* ByName(const QString& name) const;
    QList<TField*> List(const QString& names) const;
    QList<TField*> OfKind(TFieldKind kind) const;

    QVariant Values(const QString& names) const;
    void SetValues(const QString& names, const QVariant& values) const;

private:
    std::vector<std::unique_ptr<TField>> slots_;
    QList<TField*> order_;
};
