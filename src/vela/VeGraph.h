// A bitmap with a pixel buffer of its own beside it, and sampling between the pixels of such a buffer. With this unit
// in the program, Qt's pictures also load and save the file format "qbmp".
#pragma once

#include <vector>

#include <QImage>

namespace vela {

class TPixelBuffer {
public:
    TPixelBuffer() = default;
    // Filled with 0. A row is at least as long as the bounds are wide.
    explicit TPixelBuffer(const QRect& bounds, int rowLength = 0);

    QRect Bounds() const { return bounds_; }
    int RowLength() const { return rowLength_; }
    // In pixels.
    qsizetype Size() const { return qsizetype(pixels_.size()); }

    // These three are for points within the bounds.
    qsizetype PixelIndex(int x, int y) const;
    QRgb Pixel(int x, int y) const { return pixels_[PixelIndex(x, y)]; }
    void SetPixel(int x, int y, QRgb pixel) { pixels_[PixelIndex(x, y)] = pixel; }

    bool operator==(const TPixelBuffer&) const = default;

private:
    QRect bounds_;
    int rowLength_ = 0;
    std::vector<QRgb> pixels_;
};

// A blend of the four pixels around the point, or 0 outside the buffer. The last row and column are their own
// neighbours.
QRgb SamplePixel(const TPixelBuffer& buffer, double x, double y);
// The library's sampling routine, which a program may replace.
inline QRgb (*PixelSampler)(const TPixelBuffer& buffer, double x, double y) = SamplePixel;

class TvelaBitmapGraphic : public QImage {
public:
    using QImage::QImage;

    // Copies the bitmap and the buffer. Anything but another graphic of this class throws EConvertError.
    void Assign(const QPaintDevice& source);

    TPixelBuffer Buffer;
};

}  // namespace vela
