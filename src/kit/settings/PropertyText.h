// The texts that stand for simple property values in the settings. They are written alike in every locale; a float is
// read with a point or with the separator of the locale.
#pragma once

#include <optional>

#include <QVariant>

#include "platform/ui/PublishedProp.h"

namespace kit {

// Empty for a value that has no text.
QString VariantText(const QVariant& value);

// Nothing for a property of a type that is not stored.
std::optional<QString> PropertyText(const TPublishedProp& property, const QVariant& value);
// Nothing when the property is to keep its value.
std::optional<QVariant> PropertyValue(const TPublishedProp& property, const QString& text);

}  // namespace kit
