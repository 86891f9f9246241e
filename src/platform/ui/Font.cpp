#include "platform/ui/Font.h"

#include <algorithm>

namespace {

// Qt's device-independent pixels are 96 to the inch on every screen.
constexpr double PixelsPerPoint = 96.0 / 72;
constexpr double LettersPerLine = 0.85;
// A damaged settings file must not ask for letters larger than any screen.
constexpr int MaxHeight = 1000;

int HeightOf(double points) {
    return qRound(std::clamp<double>(-points * PixelsPerPoint, -MaxHeight, MaxHeight));
}

}  // namespace

TFont::TFont(const QString& name, int height, TFontStyles style, TColor color, int charset)
    : values_{name, height, style, color, charset} {}

TFont& TFont::operator=(const TFont& other) {
    Change(values_, other.values_);
    return *this;
}

void TFont::SetHeight(int height) {
    Change(values_.height, std::clamp(height, -MaxHeight, MaxHeight));
}

int TFont::Size() const {
    return qRound(-values_.height / PixelsPerPoint);
}

void TFont::SetSize(int size) {
    // Points are coarser than pixels: reading the size and writing it back must not change the height.
    if (size != Size())
        SetHeight(HeightOf(size));
}

QFont TFont::ToQFont() const {
    QFont font(values_.name);
    if (values_.height != 0)
        font.setPixelSize(values_.height < 0 ? -values_.height : qRound(values_.height * LettersPerLine));
    font.setBold(values_.style.testFlag(fsBold));
    font.setItalic(values_.style.testFlag(fsItalic));
    font.setUnderline(values_.style.testFlag(fsUnderline));
    font.setStrikeOut(values_.style.testFlag(fsStrikeOut));
    if (values_.pitch != fpDefault)
        font.setFixedPitch(values_.pitch == fpFixed);
    return font;
}

void TFont::SetQFont(const QFont& font) {
    TValues values = values_;
    values.name = font.family();
    values.height = font.pixelSize() > 0 ? -font.pixelSize() : HeightOf(font.pointSizeF());
    values.style.setFlag(fsBold, font.bold());
    values.style.setFlag(fsItalic, font.italic());
    values.style.setFlag(fsUnderline, font.underline());
    values.style.setFlag(fsStrikeOut, font.strikeOut());
    Change(values_, values);
}
