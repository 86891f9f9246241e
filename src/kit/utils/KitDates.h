// Calendar arithmetic, and dates as the user types them. In a date format "D", "M" and "Y" stand for the digits of day,
// month and year, "MMM" for the month's name and "/" for the separator.
#pragma once

#include <cstdint>
#include <initializer_list>

#include <QLocale>
#include <QStringList>

#include "platform/core/DateTime.h"

namespace kit {

enum TDayOfWeekName { Sun, Mon, Tue, Wed, Thu, Fri, Sat };

// A set of days: TDaysOfWeek{Sat, Sun}.
class TDaysOfWeek {
public:
    constexpr TDaysOfWeek(std::initializer_list<TDayOfWeekName> days = {}) {
        for (const TDayOfWeekName day : days)
            bits_ |= 1U << day;
    }

    constexpr bool Contains(TDayOfWeekName day) const { return (bits_ >> day & 1U) != 0; }
    bool operator==(const TDaysOfWeek&) const = default;

private:
    unsigned bits_ = 0;
};

enum TDateOrder { doMDY, doDMY, doYMD };

// No date at all.
constexpr TDateTime NullDate = 0.0;

// A two-digit year lies at most this many years back.
inline std::uint8_t CenturyOffset = 60;

// What the date routines need to know of a locale.
struct TDateLocale {
    explicit TDateLocale(const QLocale& locale = QLocale());

    QString shortDateFormat;
    QString shortTimeFormat;
    QChar dateSeparator;
    QStringList longMonthNames;
    QString amText;
    QString pmText;
    bool farEast;
};

// Whether the locale's short date format has a four-digit year.
bool FourDigitYear(const TDateLocale& locale = TDateLocale());

bool IsLeapYear(int year);
// 0 for a month outside 1 to 12.
int DaysPerMonth(int year, int month);
bool ValidDate(int year, int month, int day);
bool ValidDateTime(TDateTime value);
int CurrentYear();
// Gives a year below 100 its century.
int ExpandYear(int year, int currentYear = CurrentYear());

TDateOrder GetDateOrder(QStringView format);
// The first month whose name begins as the text does, over the given length; 0 when there is none.
int MonthFromName(QStringView text, int length, const TDateLocale& locale = TDateLocale());

// An empty text is NullDate. Throws EConvertError for a text that is no date.
TDateTime StrToDateFmt(const QString& format, const QString& text, const TDateLocale& locale = TDateLocale());
TDateTime StrToDateFmtDef(const QString& format, const QString& text, TDateTime defaultValue,
                          const TDateLocale& locale = TDateLocale());

QString DefDateFormat(bool fourDigitYear, const TDateLocale& locale = TDateLocale());
QString DefDateMask(QChar blanksChar, bool fourDigitYear, const TDateLocale& locale = TDateLocale());

}  // namespace kit
