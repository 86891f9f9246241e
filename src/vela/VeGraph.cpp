#include "vela/VeGraph.h"

#include <algorithm>
#include <cmath>

#include <QtPlugin>

#include "platform/core/Exception.h"
#include "vela/VeDrawing.h"

Q_IMPORT_PLUGIN(TQuickBitmapFormat)

namespace vela {

TPixelBuffer::TPixelBuffer(const QRect& bounds, int rowLength)
    : bounds_(bounds),
      rowLength_(std::max(rowLength, bounds.width())),
      pixels_(bounds.isEmpty() ? 0 : qsizetype(rowLength_) * bounds.height()) {}

qsizetype TPixelBuffer::PixelIndex(int x, int y) const {
    return qsizetype(y - bounds_.top()) * rowLength_ + x - bounds_.left();
}

QRgb SamplePixel(const TPixelBuffer& buffer, double x, double y) {
    const QRect bounds = buffer.Bounds();
    const bool inside =
        x >= bounds.left() && x < bounds.right() + 1.0 && y >= bounds.top() && y < bounds.bottom() + 1.0;
    if (!inside)
        return 0;

    const int left = int(std::floor(x));
    const int top = int(std::floor(y));
    const int right = left < bounds.right() ? left + 1 : left;
    const int bottom = top < bounds.bottom() ? top + 1 : top;
    const double dx = x - left;
    const double dy = y - top;

    QRgb sample = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const auto at = [&](int column, int row) { return buffer.Pixel(column, row) >> shift & 0xFF; };
        const double sum = (2 - dx - dy) * at(left, top) + (1 - dx + dy) * at(left, bottom) +
                           (1 + dx - dy) * at(right, top) + (dx + dy) * at(right, bottom);
        sample |= QRgb(Round(sum / 4)) << shift;
    }
    return sample;
}

void TvelaBitmapGraphic::Assign(const QPaintDevice& source) {
    const auto* graphic = dynamic_cast<const TvelaBitmapGraphic*>(&source);
    if (!graphic)
        throw EConvertError("TvelaBitmapGraphic.Assign: the source is another kind of picture");
    *this = *graphic;
}

}  // namespace vela
