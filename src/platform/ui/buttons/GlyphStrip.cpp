#include "platform/ui/buttons/GlyphStrip.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPalette>
#include <QPixmapCache>

#include "platform/ui/Pictures.h"

namespace {

QPixmap Greyed(const QPixmap& glyph) {
    const QRgb face = clBtnFace.ToQColor().rgb();
    QImage image = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(row, row + image.width(), row, [face](QRgb pixel) {
            const int grey = (77 * qRed(pixel) + 150 * qGreen(pixel) + 29 * qBlue(pixel)) >> 8;
            return pixel == face ? pixel : qRgba(grey, grey, grey, qAlpha(pixel));
        });
    }
    return QPixmap::fromImage(image);
}

}  // namespace

void TGlyphStrip::SetGlyph(const QPixmap& picture) {
    picture_ = picture;
    if (picture.isNull() || picture.width() % picture.height() != 0)
        return;
    const int squares = picture.width() / picture.height();
    numGlyphs_ = squares > maxGlyphs_ ? 1 : squares;
}

void TGlyphStrip::SetNumGlyphs(int count) {
    numGlyphs_ = std::clamp(count, 1, maxGlyphs_);
}

QSize TGlyphStrip::Size() const {
    const QSize whole = picture_.deviceIndependentSize().toSize();
    return {whole.width() / numGlyphs_, whole.height()};
}

QPixmap TGlyphStrip::Image(TGlyphState state) const {
    if (Size().isEmpty())
        return {};
    // Derived images are drawn in system colours, so a new palette asks for new ones.
    const QString key = QString("glyph %1 %2/%3 %4")
                            .arg(picture_.cacheKey())
                            .arg(int(state))
                            .arg(numGlyphs_)
                            .arg(QGuiApplication::palette().cacheKey());
    QPixmap image;
    if (!QPixmapCache::find(key, &image)) {
        image = MakeImage(state);
        QPixmapCache::insert(key, image);
    }
    return image;
}

QPixmap TGlyphStrip::MakeImage(TGlyphState state) const {
    const bool supplied = int(state) < numGlyphs_;
    const int width = picture_.width() / numGlyphs_;
    const QPixmap whole = WithTransparentColor(picture_, picture_.hasAlphaChannel() ? clNone : clDefault);
    const QPixmap image = whole.copy(supplied ? int(state) * width : 0, 0, width, picture_.height());
    if (!supplied && state == TGlyphState::Disabled)
        return Embossed(image);
    if (!supplied && state == TGlyphState::Inactive)
        return Greyed(image);
    return image;
}
