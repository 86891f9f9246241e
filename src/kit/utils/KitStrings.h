// String routines on sets of characters. A set is given as the text of its members; positions and words count from 1;
// a word is a longest run of characters that are not delimiters.
#pragma once

#include <QString>

namespace kit {

// True when the text holds nothing but the given characters.
bool IsEmptyStr(QStringView text, QStringView emptyChars);
// The inserted text is not searched again.
QString ReplaceStr(const QString& text, const QString& search, const QString& replacement);
QString MakeStr(QChar character, int count);
// Pads on the left up to the length.
QString AddChar(QChar character, const QString& text, int length);
QString PadLeft(const QString& text, int length);

int WordCount(QStringView text, QStringView delimiters);
// 0 when there is no such word.
int WordPosition(int n, QStringView text, QStringView delimiters);
QString ExtractWord(int n, QStringView text, QStringView delimiters);

// Two lower-case hexadecimal digits for each character: its byte in code page 1251, XORed with the repeated key.
QString XorEncode(QStringView key, QStringView text);
QString XorDecode(QStringView key, QStringView text);

}  // namespace kit
