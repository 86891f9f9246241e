#include "platform/data/FieldValue.h"

#include <cmath>
#include <utility>

#include <QLocale>
#include <QRegularExpression>

#include "platform/core/CodePage.h"
#include "platform/core/DateTime.h"
#include "platform/data/NumberText.h"

namespace {

constexpr char16_t DateFormat[] = u"dd.MM.yyyy";
constexpr char16_t TimeFormat[] = u"H:mm:ss";
// A year of two digits below this one lies in the 21st century.
constexpr int CenturyPivot = 50;

bool IsText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

std::optional<double> ToNumber(const QVariant& value) {
    bool isNumber = false;
    const double number = IsText(value) ? value.toString().replace(QLocale().decimalPoint(), ".").toDouble(&isNumber)
                                        : value.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

bool Fits(TFieldType type, qint64 number) {
    switch (type) {
    case ftSmallint:
        return std::in_range<qint16>(number);
    case ftWord:
        return std::in_range<quint16>(number);
    case ftLargeint:
        return true;
    default:
        return std::in_range<qint32>(number);
    }
}

std::optional<qint64> ToInteger(TFieldType type, const QVariant& value) {
    if (value.typeId() == QMetaType::Double && !(std::abs(value.toDouble()) < 0x1p63))
        return {};
    bool isNumber = false;
    const qint64 number = value.toLongLong(&isNumber);
    return isNumber && Fits(type, number) ? std::optional(number) : std::nullopt;
}

std::optional<bool> ToBoolean(const QVariant& value) {
    if (const auto number = ToNumber(value))
        return *number != 0;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    if (QStringView(u"True").startsWith(text, Qt::CaseInsensitive))
        return true;
    if (QStringView(u"False").startsWith(text, Qt::CaseInsensitive))
        return false;
    return {};
}

std::optional<TDateTime> ParseDateTime(const QString& text) {
    static const QRegularExpression Shape(
        R"(^(?:(\d\d?)\.(\d\d?)\.(\d{4}|\d\d)(?:\s+|$))?(?:(\d\d?):(\d\d?)(?::(\d\d?))?)?$)");
    const QRegularExpressionMatch match = Shape.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    const auto part = [&](int number) { return match.capturedView(number).toInt(); };
    const int century = match.capturedLength(3) != 2 ? 0 : part(3) < CenturyPivot ? 2000 : 1900;
    const QDate date(century + part(3), part(2), part(1));
    const QTime time(part(4), part(5), part(6));
    if ((match.hasCaptured(1) && !date.isValid()) || !time.isValid())
        return {};
    return ToDateTime(date, time);
}

std::optional<TDateTime> ToMoment(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return ParseDateTime(value.toString());
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return ToDateTime(value.toDateTime());
    default:
        return ToNumber(value);
    }
}

QString ToText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return FromCp1251(value.toByteArray());
    case QMetaType::Bool:
        return value.toBool() ? "True" : "False";
    case QMetaType::Double:
        return FloatToText(value.toDouble());
    default:
        return value.toString();
    }
}

template <typename T>
std::optional<QVariant> Boxed(const std::optional<T>& value) {
    return value ? std::optional(QVariant(*value)) : std::nullopt;
}

}  // namespace

TValueKind KindOf(TFieldType type) {
    // The enumerators of one kind stand together.
    static constexpr std::pair<TFieldType, TValueKind> LastOfKind[] = {
        {ftUnknown, TValueKind::Unsupported}, {ftGuid, TValueKind::String},  {ftLargeint, TValueKind::Integer},
        {ftBoolean, TValueKind::Boolean},     {ftFMTBcd, TValueKind::Float}, {ftTimeStamp, TValueKind::DateTime},
        {ftVarBytes, TValueKind::Bytes},      {ftOraClob, TValueKind::Memo}, {ftOraBlob, TValueKind::Blob},
        {ftVariant, TValueKind::Variant},     {ftADT, TValueKind::Object}};
    for (const auto& [last, kind] : LastOfKind) {
        if (type <= last)
            return kind;
    }
    return TValueKind::Unsupported;
}

std::optional<QVariant> ToFieldValue(TFieldType type, const QVariant& value) {
    if (!value.isValid())
        return value;
    const TValueKind kind = KindOf(type);
    if (kind == TValueKind::String || kind == TValueKind::Memo)
        return QVariant(ToText(value));
    if (kind == TValueKind::Bytes || kind == TValueKind::Blob)
        return value.typeId() == QMetaType::QByteArray ? value : QVariant(ToCp1251(ToText(value)));
    if (kind == TValueKind::Variant || kind == TValueKind::Object || kind == TValueKind::Unsupported)
        return value;

    if (IsText(value) && value.toString().trimmed().isEmpty())
        return QVariant();
    switch (kind) {
    case TValueKind::Integer:
        return Boxed(ToInteger(type, value));
    case TValueKind::Boolean:
        return Boxed(ToBoolean(value));
    case TValueKind::DateTime:
        return Boxed(ToMoment(value));
    default:
        return Boxed(ToNumber(value));
    }
}

QString FieldValueText(TFieldType type, const QVariant& value) {
    if (!value.isValid() || KindOf(type) != TValueKind::DateTime)
        return ToText(value);
    const QTime time = TimeOf(value.toDouble());
    if (type == ftTime)
        return time.toString(TimeFormat);
    const QString date = DateOf(value.toDouble()).toString(DateFormat);
    return type == ftDate || time.msecsSinceStartOfDay() == 0 ? date : date + ' ' + time.toString(TimeFormat);
}
