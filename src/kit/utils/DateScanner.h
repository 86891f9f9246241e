// Reads the numbers of a date that is typed freely, such as "5.3" or " 5 . 03 . 2004.".
#pragma once

#include <optional>

#include <QList>

#include "kit/utils/KitDates.h"

namespace kit {

class TDateScanner {
public:
    // Both arguments outlive the scanner.
    TDateScanner(QStringView text, const TDateLocale& locale) : rest_(text), locale_(locale) {}

    // The two or three numbers in the order of the text; none unless they are all that the text holds.
    QList<int> Scan();

private:
    std::optional<int> Number();
    bool Separator();
    void SkipBlanks();
    void SkipToDigit();
    void SkipDayName();

    QStringView rest_;
    const TDateLocale& locale_;
};

}  // namespace kit
