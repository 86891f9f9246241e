#include <gtest/gtest.h>

#include "kit/utils/KitDates.h"
#include "platform/core/Exception.h"

namespace kit {
namespace {

TEST(KitDates, KnowsWhichDatesExist) {
    EXPECT_TRUE(ValidDate(2000, 2, 29));
    EXPECT_TRUE(ValidDate(9999, 12, 31));
    const int invalid[][3] = {{1900, 2, 29}, {0, 1, 1}, {10000, 1, 1}, {2001, 0, 1}, {2001, 13, 1}, {2001, 1, 0}};
    for (const auto& [year, month, day] : invalid)
        EXPECT_FALSE(ValidDate(year, month, day)) << year << ' ' << month << ' ' << day;
    EXPECT_TRUE(ValidDateTime(NullDate));
    EXPECT_FALSE(ValidDateTime(1e300));
}

TEST(KitDates, TwoDigitYearsReachSixtyYearsBack) {
    for (const auto& [typed, year] : {std::pair{65, 2065}, {66, 1966}, {99, 1999}, {5, 2005}, {100, 100}})
        EXPECT_EQ(ExpandYear(typed, 2026), year);
}

TEST(KitDates, ParsesByPositionAndThenFreely) {
    const int now = CurrentYear();
    const struct {
        const char *format, *text;
        QDate date;
    } cases[] = {
        {"DD/MM/YYYY", "05.03.2004", {2004, 3, 5}},
        {"dd/mm/yy", " 5-3 -04", {ExpandYear(4), 3, 5}},
        {"DD MMM YYYY", "05 МАЙ 2004", {2004, 5, 5}},
        {"MM/YYYY", "03.2004", {2004, 3, 1}},
        {"DD/MM", "05.03", {now, 3, 5}},
        {"DD/MM/YYYY", "05.03", {now, 3, 5}},
        {"DD/MM/YYYY", "5.3", {now, 3, 5}},
        {"MM/DD/YYYY", "5.3", {now, 5, 3}},
        {"MM/DD/YY", " 5 . 3 . 2004 . ", {2004, 5, 3}},
        {"YY/MM/DD", "2004.3.5.", {2004, 3, 5}},
        {"DD/MM/YYYY", "05.03.    ", {}},
        {"DD/MM/YYYY", "05.03.abcd", {}},
        {"DD/MM/YYYY", "  .  .    ", {}},
        {"DD/MM/YYYY", "30.02.2004", {}},
        {"DD/MM/YYYY", "05.03.12345", {}},
        {"DD/MM/YYYY", "5.3.", {}},
        {"DD/MM/YYYY", "5", {}},
        {"DD MMM YYYY", "05 xyz 2004", {}},
    };
    for (const auto& [format, text, date] : cases)
        EXPECT_EQ(StrToDateFmtDef(format, text, 7.9), date.isValid() ? ToDateTime(date) : 7) << format << ' ' << text;

    EXPECT_EQ(StrToDateFmt("DD/MM/YY", ""), NullDate);
    try {
        StrToDateFmt("DD/MM/YY", "x");
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "''x'' is not a valid date");
    }
}

TEST(KitDates, SkipsTheEraAndTheDayNameOfTheFarEast) {
    TDateLocale locale{QLocale(QLocale::Japanese)};
    locale.shortDateFormat = "g yyyy/MM/dd ddd";
    locale.pmText = "PM";
    for (const auto& [timeFormat, withTime] : {std::pair{"h:mm", "AD 2004/3/5 Fri pm"}, {"0h", "AD 2004/3/5 Fri 9"}}) {
        locale.shortTimeFormat = timeFormat;
        EXPECT_EQ(StrToDateFmtDef("YY/MM/DD", "AD 2004/3/5 on Fri", 7, locale), ToDateTime(QDate(2004, 3, 5)));
        EXPECT_EQ(StrToDateFmtDef("YY/MM/DD", withTime, 7, locale), 7);
    }
}

TEST(KitDates, DefaultFormatAndMaskFollowTheLocale) {
    const struct {
        const char* localeFormat;
        bool fourDigits;
        const char *format, *mask;
    } cases[] = {{"dd.MM.yyyy", true, "DD/MM/YYYY", "!99/99/9999;1;_"},
                 {"M/d/yy", false, "MM/DD/YY", "!99/99/99;1;_"},
                 {"yyyy-MM-dd", true, "YYYY/MM/DD", "!9999/99/99;1;_"},
                 {"gg e/M/d", false, "YY/MM/DD", "!99/99/99;1;_"},
                 {"", false, "DD/MM/YY", "!99/99/99;1;_"}};
    for (const auto& [localeFormat, fourDigits, format, mask] : cases) {
        TDateLocale locale;
        locale.shortDateFormat = localeFormat;
        EXPECT_EQ(FourDigitYear(locale), fourDigits);
        EXPECT_EQ(DefDateFormat(fourDigits, locale), format);
        EXPECT_EQ(DefDateMask('_', fourDigits, locale), mask);
    }
}

}  // namespace
}  // namespace kit
