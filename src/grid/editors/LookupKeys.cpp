#include "grid/editors/LookupKeys.h"

#include <algorithm>

#include "grid/editors/TextSearch.h"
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
    return dataSet.Locate(fieldNames, key);
}

bool LocateFirstText(TDataSet& dataSet, const QString& fieldName, const QString& text, bool partial) {
    const TControlsDisabled quiet(dataSet);
    const TBookmark before = dataSet.Bookmark();
    // A memory table would prefer its current record to an earlier one.
    dataSet.First();
    const TField& field = *dataSet.FieldByName(fieldName);
    if (field.IsString()) {
        if (dataSet.Locate(fieldName, text, partial ? loCaseInsensitive | loPartialKey : loCaseInsensitive))
            return true;
    } else {
        // Locate compares numbers and dates by value, and so would never find one by its first digits.
        for (; !dataSet.Eof(); dataSet.Next()) {
            if (LocateText({field.AsString()}, text, partial) == 0)
                return true;
        }
    }
    dataSet.GotoBookmark(before);
    return false;
}

}  // namespace grid
