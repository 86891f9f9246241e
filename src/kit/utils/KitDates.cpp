#include "kit/utils/KitDates.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "kit/utils/DateScanner.h"
#include "platform/core/Exception.h"
#include "platform/core/Numbers.h"

namespace kit {

namespace {

constexpr int NoNumber = -1;
constexpr int MaxFieldLength = 20;

QChar SeparatorOf(const QString& format) {
    const auto found = std::ranges::find_if(format, [](QChar c) { return c.isPunct() && c != '\''; });
    return found == format.end() ? '/' : *found;
}

// The characters of the text that stand where the format has its first run of the letter, blanks left out. Nothing
// when the format has no such run or is shorter than the text.
std::optional<QString> FieldText(const QString& format, const QString& text, const QString& run) {
    const qsizetype start = format.indexOf(run, 0, Qt::CaseInsensitive);
    if (start < 0 || text.size() > format.size())
        return std::nullopt;
    QString field;
    for (qsizetype i = start; i < text.size() && format[i].toUpper() == run[0] && field.size() < MaxFieldLength; ++i) {
        if (text[i] != ' ')
            field += text[i];
    }
    return field;
}

int FieldNumber(const QString& format, const QString& text, const QString& letter, int defaultValue) {
    const std::optional<QString> field = FieldText(format, text, letter);
    return field ? StrToIntDef(*field, NoNumber) : defaultValue;
}

std::optional<TDateTime> MakeDate(int year, int month, int day) {
    return ValidDate(year, month, day) ? std::optional(ToDateTime(QDate(year, month, day))) : std::nullopt;
}

std::optional<TDateTime> ParseByPosition(const QString& format, const QString& text, const TDateLocale& locale) {
    const std::optional<QString> name = FieldText(format, text, "MMM");
    const int month = name ? MonthFromName(*name, int(name->size()), locale) : FieldNumber(format, text, "M", 0);
    const int year = FieldNumber(format, text, "Y", CurrentYear());
    // A year that is missing or no number must not pass through the century window, which would make it 1999.
    return MakeDate(year < 0 ? year : ExpandYear(year), month, FieldNumber(format, text, "D", 1));
}

std::optional<TDateTime> ParseFreely(const QString& format, const QString& text, const TDateLocale& locale) {
    const QList<int> n = TDateScanner(text, locale).Scan();
    const TDateOrder order = GetDateOrder(format);
    if (n.size() == 2)
        return order == doDMY ? MakeDate(CurrentYear(), n[1], n[0]) : MakeDate(CurrentYear(), n[0], n[1]);
    if (n.size() != 3)
        return std::nullopt;
    if (order == doYMD)
        return MakeDate(ExpandYear(n[0]), n[1], n[2]);
    return order == doDMY ? MakeDate(ExpandYear(n[2]), n[1], n[0]) : MakeDate(ExpandYear(n[2]), n[0], n[1]);
}

std::optional<TDateTime> Parse(const QString& format, const QString& text, const TDateLocale& locale) {
    if (text.isEmpty())
        return NullDate;
    const std::optional<TDateTime> date = ParseByPosition(format, text, locale);
    return date ? date : ParseFreely(format, text, locale);
}

}  // namespace

TDateLocale::TDateLocale(const QLocale& locale)
    : shortDateFormat(locale.dateFormat(QLocale::ShortFormat)),
      shortTimeFormat(locale.timeFormat(QLocale::ShortFormat)),
      dateSeparator(SeparatorOf(shortDateFormat)),
      amText(locale.amText()),
      pmText(locale.pmText()),
      farEast(QList{QLocale::Chinese, QLocale::Japanese, QLocale::Korean}.contains(locale.language())) {
    for (int month = 1; month <= 12; ++month)
        longMonthNames << locale.standaloneMonthName(month);
}

bool FourDigitYear(const TDateLocale& locale) {
    return locale.shortDateFormat.contains("YYYY", Qt::CaseInsensitive);
}

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysPerMonth(int year, int month) {
    constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month < 1 || month > 12 ? 0 : Lengths[month - 1] + (month == 2 && IsLeapYear(year));
}

bool ValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && day >= 1 && day <= DaysPerMonth(year, month);
}

bool ValidDateTime(TDateTime value) {
    const QDate date = DateOf(value);
    return ValidDate(date.year(), date.month(), date.day());
}

int CurrentYear() {
    return QDate::currentDate().year();
}

int ExpandYear(int year, int currentYear) {
    if (year >= 100)
        return year;
    const int earliest = currentYear - CenturyOffset;
    year += earliest / 100 * 100;
    return CenturyOffset > 0 && earliest > year ? year + 100 : year;
}

TDateOrder GetDateOrder(QStringView format) {
    for (const QChar character : format) {
        const QChar letter = character.toUpper();
        if (letter == 'D')
            return doDMY;
        if (letter == 'E' || letter == 'Y')
            return doYMD;
        if (letter == 'M')
            return doMDY;
    }
    return doDMY;
}

int MonthFromName(QStringView text, int length, const TDateLocale& locale) {
    for (int i = 0; i < locale.longMonthNames.size() && length > 0; ++i) {
        const QString& name = locale.longMonthNames[i];
        if (!name.isEmpty() && name.left(length).compare(text.left(length), Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

TDateTime StrToDateFmt(const QString& format, const QString& text, const TDateLocale& locale) {
    if (const std::optional<TDateTime> date = Parse(format, text, locale))
        return *date;
    throw EConvertError(QString("''%1'' is not a valid date").arg(text));
}

TDateTime StrToDateFmtDef(const QString& format, const QString& text, TDateTime defaultValue,
                          const TDateLocale& locale) {
    return Parse(format, text, locale).value_or(std::trunc(defaultValue));
}

QString DefDateFormat(bool fourDigitYear, const TDateLocale& locale) {
    constexpr const char* Formats[] = {"MM/DD/%1", "DD/MM/%1", "%1/MM/DD"};
    return QString(Formats[GetDateOrder(locale.shortDateFormat)]).arg(fourDigitYear ? "YYYY" : "YY");
}

QString DefDateMask(QChar blanksChar, bool fourDigitYear, const TDateLocale& locale) {
    const QString digits = DefDateFormat(fourDigitYear, locale).replace('D', '9').replace('M', '9').replace('Y', '9');
    return '!' + digits + ";1;" + blanksChar;
}

}  // namespace kit
