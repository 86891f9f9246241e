#include "grid/editors/LookupKeys.h"

#include <algorithm>

#include "platform/data/DataSet.h"

namespace grid {
namespace {

bool IsList(const QVariant& value) {
    return value.typeId() == QMetaType::QVariantList;
}

bool IsText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

}  // namespace

bool KeyValuesEqual(const QVariant& first, const QVariant& second) {
    if (IsList(first) && IsList(second))
        return std::ranges::equal(first.toList(), second.toList(), KeyValuesEqual);
    if (IsText(first) == IsText(second))
        return first == second;
    bool firstIsNumber = false;
    bool secondIsNumber = false;
    return first.toDouble(&firstIsNumber) == second.toDouble(&secondIsNumber) && firstIsNumber && secondIsNumber;
}

void AssignKeyToFields(TDataSet& dataSet, const QString& fieldNames, const QVariant& key) {
    if (key.isValid()) {
        dataSet.SetFieldValues(fieldNames, key);
        return;
    }
    for (TField* field : dataSet.FieldList(fieldNames))
        field->Clear();
}

bool LocateKey(TDataSet& dataSet, const QString& fieldNames, const QVariant& key) {
    if (!key.isValid() || !dataSet.Active())
        return false;
    if (dataSet.FieldList(fieldNames).size() != (IsList(key) ? key.toList().size() : 1))
        return false;
    try {
        return dataSet.Locate(fieldNames, key);
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace grid
