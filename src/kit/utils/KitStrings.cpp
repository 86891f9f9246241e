#include "kit/utils/KitStrings.h"

#include <algorithm>
#include <cctype>

#include "platform/core/CodePage.h"

namespace kit {

namespace {

bool StartsWord(QStringView text, qsizetype index, QStringView delimiters) {
    return !delimiters.contains(text[index]) && (index == 0 || delimiters.contains(text[index - 1]));
}

QByteArray Xor(QByteArray bytes, QStringView key) {
    const QByteArray keyBytes = ToCp1251(key);
    for (qsizetype i = 0; i < bytes.size() && !keyBytes.isEmpty(); ++i)
        bytes[i] = char(bytes[i] ^ keyBytes[i % keyBytes.size()]);
    return bytes;
}

}  // namespace

bool IsEmptyStr(QStringView text, QStringView emptyChars) {
    return std::ranges::all_of(text, [&](QChar character) { return emptyChars.contains(character); });
}

QString ReplaceStr(const QString& text, const QString& search, const QString& replacement) {
    return search.isEmpty() ? text : QString(text).replace(search, replacement);
}

QString MakeStr(QChar character, int count) {
    return QString(std::max(count, 0), character);
}

QString AddChar(QChar character, const QString& text, int length) {
    return text.rightJustified(length, character);
}

QString PadLeft(const QString& text, int length) {
    return AddChar(' ', text, length);
}

int WordCount(QStringView text, QStringView delimiters) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        count += StartsWord(text, i, delimiters);
    return count;
}

int WordPosition(int n, QStringView text, QStringView delimiters) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (StartsWord(text, i, delimiters) && ++count == n)
            return int(i) + 1;
    }
    return 0;
}

QString ExtractWord(int n, QStringView text, QStringView delimiters) {
    const int position = WordPosition(n, text, delimiters);
    if (position == 0)
        return {};
    const QStringView rest = text.sliced(position - 1);
    const auto end = std::ranges::find_first_of(rest, delimiters);
    return rest.first(end - rest.begin()).toString();
}

QString XorEncode(QStringView key, QStringView text) {
    return QString::fromLatin1(Xor(ToCp1251(text), key).toHex());
}

QString XorDecode(QStringView key, QStringView text) {
    const QByteArray digits = text.toLatin1();
    QByteArray bytes;
    for (qsizetype i = 0; i + 1 < digits.size(); i += 2) {
        const bool isByte = std::isxdigit(uchar(digits[i])) && std::isxdigit(uchar(digits[i + 1]));
        bytes += isByte ? QByteArray::fromHex(digits.sliced(i, 2)) : " ";
    }
    return FromCp1251(Xor(bytes, key));
}

}  // namespace kit
