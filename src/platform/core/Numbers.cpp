#include "platform/core/Numbers.h"

namespace {

// Only the ASCII digits and letters: a number from a file has no others.
int DigitValue(QChar character) {
    const char16_t code = character.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code >= u'a' && code <= u'z')
        return code - u'a' + 10;
    if (code >= u'A' && code <= u'Z')
        return code - u'A' + 10;
    return std::numeric_limits<int>::max();
}

}  // namespace

std::optional<TIntegerText> ParseInteger(QStringView text) {
    text = text.trimmed();
    TIntegerText number;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        number.negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.startsWith(u'$')) {
        number.hexadecimal = true;
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    const quint64 base = number.hexadecimal ? 16 : 10;
    for (const QChar character : text) {
        const auto digit = quint64(DigitValue(character));
        if (digit >= base || number.magnitude > (std::numeric_limits<quint64>::max() - digit) / base)
            return std::nullopt;
        number.magnitude = number.magnitude * base + digit;
    }
    return number;
}
