#include "platform/ui/Pictures.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace {

// The glyph's shape in one colour. Its light areas are left out, or a framed picture would become a blank block.
QImage Strokes(const QPixmap& glyph, const QColor& color) {
    constexpr int LightestStroke = 200;
    QImage image = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] =
                qRgba(color.red(), color.green(), color.blue(), qGray(row[x]) > LightestStroke ? 0 : qAlpha(row[x]));
    }
    return image;
}

QPixmap Blank(QSize devicePixels, qreal scaleFactor) {
    QPixmap pixmap(devicePixels);
    pixmap.setDevicePixelRatio(scaleFactor);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QPixmap SvgPixmap(const QString& fileName, QSize size, qreal scaleFactor) {
    if (size.isEmpty())
        return {};
    const QString key = QString("%1x%2@%3 ").arg(size.width()).arg(size.height()).arg(scaleFactor) + fileName;
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = Blank(size * scaleFactor, scaleFactor);
    {
        QPainter painter(&pixmap);
        QSvgRenderer(fileName).render(&painter, QRectF({}, pixmap.deviceIndependentSize()));
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap SvgPixmap(const QString& fileName, QSize size) {
    return SvgPixmap(fileName, size, qGuiApp->devicePixelRatio());
}

QCursor SvgCursor(const QString& fileName, QPoint hotSpot) {
    return QCursor(SvgPixmap(fileName, {32, 32}), hotSpot.x(), hotSpot.y());
}

QPixmap Embossed(const QPixmap& glyph, TColor highlight, TColor shadow) {
    if (glyph.isNull())
        return {};
    QPixmap result = Blank(glyph.size(), glyph.devicePixelRatio());
    QPainter painter(&result);
    painter.drawImage(1, 1, Strokes(glyph, highlight.ToQColor()));
    painter.drawImage(0, 0, Strokes(glyph, shadow.ToQColor()));
    painter.end();
    return result;
}

QPixmap WithTransparentColor(const QPixmap& bitmap, TColor transparent) {
    if (transparent == clNone || bitmap.isNull())
        return bitmap;
    QImage image = bitmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent == clDefault ? image.pixel(0, image.height() - 1) : transparent.ToQColor().rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::replace(row, row + image.width(), key, qRgba(0, 0, 0, 0));
    }
    return QPixmap::fromImage(image);
}
