// The keys of lookups. A key of several fields is a QVariantList, and null is the invalid variant.
#pragma once

#include <QVariant>

class TDataSet;

namespace grid {

// Element by element for lists; a list never equals a single value. A text equals the number that it spells.
bool KeyValuesEqual(const QVariant& first, const QVariant& second);

// A null key clears every field. The names are separated by ";".
void AssignKeyToFields(TDataSet& dataSet, const QString& fieldNames, const QVariant& key);

// Goes to the record with that key. False for a null key, a closed data set and a key that the fields cannot hold.
bool LocateKey(TDataSet& dataSet, const QString& fieldNames, const QVariant& key);
// Goes to the first record whose field equals the text, or with `partial` starts with it, ignoring case.
bool LocateFirstText(TDataSet& dataSet, const QString& fieldName, const QString& text, bool partial);

}  // namespace grid
