#include "kit/settings/PropertyText.h"

#include <cmath>

#include <QColor>
#include <QLocale>
#include <QMetaEnum>

#include "platform/core/Numbers.h"
#include "platform/data/NumberText.h"
#include "platform/ui/Color.h"

namespace kit {

namespace {

constexpr auto TrueName = u"True";
constexpr auto FalseName = u"False";

bool SameText(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A set of flags does not convert to an integer, but it is one.
int Ordinal(const QVariant& value) {
    return value.metaType().sizeOf() == sizeof(int) ? *static_cast<const int*>(value.constData()) : value.toInt();
}

QString SetText(const QMetaEnum& type, int members) {
    QStringList names;
    for (int bit = 0; bit < 32; ++bit) {
        const int member = int(1U << bit);
        if (const char* name = type.valueToKey(member); name && (members & member))
            names << name;
    }
    return '[' + names.join(',') + ']';
}

std::optional<int> EnumValue(const QMetaEnum& type, const QString& name) {
    for (int i = 0; i < type.keyCount(); ++i) {
        if (SameText(name, QString(type.key(i))))
            return type.value(i);
    }
    return std::nullopt;
}

int SetValue(const QMetaEnum& type, QString text) {
    int members = 0;
    for (const QString& word : text.replace('[', ' ').replace(']', ' ').replace(',', ' ').split(' '))
        members |= EnumValue(type, word).value_or(0);
    return members;
}

std::optional<QString> SimpleText(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<TColor>())
        return QString::number(value.value<TColor>().ToInteger());
    switch (value.typeId()) {
    case QMetaType::Bool:
        return QString::fromUtf16(value.toBool() ? TrueName : FalseName);
    case QMetaType::Float:
        return GeneralFloat(value.toDouble(), 7);
    case QMetaType::Double:
        return GeneralFloat(value.toDouble(), 15);
    case QMetaType::QColor:
        return QString::number(TColor(value.value<QColor>()).ToInteger());
    case QMetaType::UChar:
        return QString::number(value.toInt());
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::QChar:
    case QMetaType::QString:
        return value.toString();
    default:
        return std::nullopt;
    }
}

// Written with a point, but also read with the locale's separator, as a user may have written it by hand.
std::optional<QVariant> FloatValue(QMetaType type, QString text) {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    text.replace('.', locale.decimalPoint());
    bool isNumber = false;
    const double number =
        type.id() == QMetaType::Float ? locale.toFloat(text, &isNumber) : locale.toDouble(text, &isNumber);
    return isNumber && std::isfinite(number) ? std::optional<QVariant>(number) : std::nullopt;
}

std::optional<QVariant> SimpleValue(QMetaType type, const QString& text) {
    if (type == QMetaType::fromType<TColor>())
        return QVariant::fromValue(TColor(StoredIntDef(text, 0)));
    switch (type.id()) {
    case QMetaType::Bool:
        if (!SameText(text, TrueName) && !SameText(text, FalseName))
            return std::nullopt;
        return SameText(text, TrueName);
    case QMetaType::Float:
    case QMetaType::Double:
        return FloatValue(type, text);
    case QMetaType::QColor:
        return TColor(StoredIntDef(text, 0)).ToQColor();
    case QMetaType::Short:
    case QMetaType::Int:
        return StoredIntDef(text, 0);
    // To an unsigned property a negative text is no number, rather than a huge one.
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
        return StoredInteger<uint>(text).value_or(0);
    case QMetaType::LongLong:
        return StoredInteger<qlonglong>(text).value_or(0);
    case QMetaType::ULongLong:
        return StoredInteger<qulonglong>(text).value_or(0);
    case QMetaType::Char:
    case QMetaType::QChar:
        return text.isEmpty() ? std::nullopt : std::optional<QVariant>(text.front());
    default:
        return text;
    }
}

}  // namespace

QString VariantText(const QVariant& value) {
    return SimpleText(value).value_or(value.toString());
}

std::optional<QString> PropertyText(const TPublishedProp& property, const QVariant& value) {
    const QMetaProperty& declared = property.MetaProperty();
    if (declared.isFlagType())
        return SetText(declared.enumerator(), Ordinal(value));
    if (declared.isEnumType())
        return QString(declared.enumerator().valueToKey(Ordinal(value)));
    return property.MetaType().id() == QMetaType::QVariant ? VariantText(value) : SimpleText(value);
}

std::optional<QVariant> PropertyValue(const TPublishedProp& property, const QString& text) {
    const QMetaProperty& declared = property.MetaProperty();
    if (declared.isFlagType())
        return SetValue(declared.enumerator(), text);
    if (declared.isEnumType())
        return EnumValue(declared.enumerator(), text);
    return SimpleValue(property.MetaType(), text);
}

}  // namespace kit
