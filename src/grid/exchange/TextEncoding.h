// How the text formats turn characters into bytes: files and streams use code page 1251, the clipboard Unicode.
#pragma once

#include "platform/core/CodePage.h"

namespace grid {

enum class TTextEncoding { Cp1251, Utf8 };

inline QByteArray Encode(QStringView text, TTextEncoding encoding) {
    return encoding == TTextEncoding::Utf8 ? text.toUtf8() : ToCp1251(text);
}

inline QString Decode(QByteArrayView bytes, TTextEncoding encoding) {
    return encoding == TTextEncoding::Utf8 ? QString::fromUtf8(bytes) : FromCp1251(bytes);
}

}  // namespace grid
