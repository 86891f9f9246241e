// Numbers out of texts that may hold anything.
#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>

#include <QString>

// The default when the text is not a decimal number that fits 32 bits.
inline int StrToIntDef(QStringView text, int defaultValue) {
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    return isNumber ? value : defaultValue;
}

// The digits of a whole number, with its sign and its base.
struct TIntegerText {
    quint64 magnitude = 0;
    bool negative = false;
    bool hexadecimal = false;
};

// Blanks around it aside, a sign may come first, and "$" before hexadecimal digits. Nothing when the text is not such
// a number or its digits do not fit 64 bits.
std::optional<TIntegerText> ParseInteger(QStringView text);

// A number as the settings file holds it: decimal, or hexadecimal after "$" ("$0000FF"). Hexadecimal digits give the
// bits of the type, so that "$FFFFFFFF" is -1 as an int. Nothing when the text is no number of the type, and so for a
// negative one of an unsigned type.
template <std::integral T>
std::optional<T> StoredInteger(QStringView text) {
    using TBits = std::make_unsigned_t<T>;
    const std::optional<TIntegerText> number = ParseInteger(text);
    if (!number || (number->negative && std::is_unsigned_v<T>))
        return std::nullopt;
    const quint64 largest = number->hexadecimal ? std::numeric_limits<TBits>::max()
                            : number->negative  ? quint64(std::numeric_limits<T>::max()) + 1
                                                : quint64(std::numeric_limits<T>::max());
    if (number->magnitude > largest)
        return std::nullopt;
    const auto bits = TBits(number->magnitude);
    return T(number->negative ? TBits(0 - bits) : bits);
}

// The same with a default for a missing or damaged number.
inline int StoredIntDef(QStringView text, int defaultValue) {
    return StoredInteger<int>(text).value_or(defaultValue);
}
