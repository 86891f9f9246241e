// The few forms in which the many field types keep their values, and the conversions into them.
#pragma once

#include "platform/data/DataTypes.h"

enum class TValueKind { String, Integer, Boolean, Float, DateTime, Bytes, Memo, Blob, Variant, Object, Unsupported };

TValueKind KindOf(TFieldType type);

// The value as a field of that type holds it, or nothing when it is no such value. A blank text is null for numbers,
// dates and Booleans.
std::optional<QVariant> ToFieldValue(TFieldType type, const QVariant& value);

// The plain text of a value that a field of that type holds; ToFieldValue reads it back.
QString FieldValueText(TFieldType type, const QVariant& value);
