#include "platform/core/CodePage.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// The bytes 0x80 to 0xBF. The unassigned 0x98 stands for itself, so that any bytes survive reading and writing back.
constexpr std::u16string_view MixedBlock =
    u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\x98™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї";
static_assert(MixedBlock.size() == 64);

constexpr int FirstMixedByte = 0x80;
constexpr int FirstLetterByte = 0xC0;

char16_t Decode(uchar byte) {
    if (byte < FirstMixedByte)
        return byte;
    return byte < FirstLetterByte ? MixedBlock[byte - FirstMixedByte] : char16_t(u'А' + byte - FirstLetterByte);
}

std::optional<char> Encode(QChar character) {
    const char16_t code = character.unicode();
    if (code < FirstMixedByte)
        return char(code);
    if (code >= u'А' && code <= u'я')
        return char(code - u'А' + FirstLetterByte);
    if (const size_t index = MixedBlock.find(code); index != MixedBlock.npos)
        return char(FirstMixedByte + index);
    return std::nullopt;
}

}  // namespace

QString FromCp1251(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    std::ranges::transform(bytes, text.begin(), [](char byte) { return QChar(Decode(uchar(byte))); });
    return text;
}

QByteArray ToCp1251(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::ranges::transform(text, bytes.begin(), [](QChar character) { return Encode(character).value_or('?'); });
    return bytes;
}

bool FitsCp1251(QStringView text) {
    return std::ranges::all_of(text, [](QChar character) { return Encode(character).has_value(); });
}
