// Numbers out of texts that may hold anything.
#pragma once

#include <QString>

// The default when the text is not a decimal number that fits 32 bits.
inline int StrToIntDef(QStringView text, int defaultValue) {
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    return isNumber ? value : defaultValue;
}
