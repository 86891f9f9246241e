// A WHERE clause that is put together term by term. Its values never enter the text: they are kept for binding.
#pragma once

#include <QStringList>

#include "platform/data/RecordKey.h"

class TSqlCondition {
public:
    // `term` holds one "?" for each value.
    void Add(const QString& term, const QVariantList& values = {});
    // A data set's filter text; throws EDatabaseError when it is not one.
    void AddFilter(const QString& filter);
    // What TRecordKey::Matches asks. False, with nothing added, when a key field is not a column.
    bool AddKey(const TRecordKey& key);

    // With a blank before it; empty without terms.
    QString Where() const { return terms_.isEmpty() ? QString() : " WHERE " + terms_.join(" AND "); }
    const QVariantList& Values() const { return values_; }

private:
    void AddText(const QString& column, const QString& text, TLocateOptions options);

    QStringList terms_;
    QVariantList values_;
};
