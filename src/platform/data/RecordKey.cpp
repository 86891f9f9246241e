#include "platform/data/RecordKey.h"

#include <algorithm>

#include "platform/data/FieldValue.h"

namespace {

bool FieldMatches(const TField& field, const QVariant& wanted, TLocateOptions options) {
    if (!field.IsString())
        return field.Value() == wanted;
    const Qt::CaseSensitivity sensitivity = options & loCaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return options & loPartialKey ? field.AsString().startsWith(wanted.toString(), sensitivity)
                                  : field.AsString().compare(wanted.toString(), sensitivity) == 0;
}

}  // namespace

TRecordKey::TRecordKey(const QList<TField*>& fields, const QVariant& values, TLocateOptions options)
    : fields_(fields), options_(options) {
    const QVariantList wanted = ValuesPerField(values, fields.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (const std::optional<QVariant> value = ToFieldValue(fields[i]->DataType(), wanted[i]))
            values_.append(*value);
    }
}

bool TRecordKey::Matches() const {
    return std::ranges::equal(fields_, values_, [this](const TField* field, const QVariant& wanted) {
        return FieldMatches(*field, wanted, options_);
    });
}

QVariantList ValuesPerField(const QVariant& values, qsizetype count) {
    if (!values.isValid())
        return QVariantList(count);
    const bool isList = values.typeId() == QMetaType::QVariantList || values.typeId() == QMetaType::QStringList;
    const QVariantList list = isList ? values.toList() : QVariantList{values};
    if (list.size() != count)
        throw EDatabaseError(QString("%1 values given for %2 fields").arg(list.size()).arg(count));
    return list;
}
