#include "grid/layout/RowMetrics.h"

#include <algorithm>

#include <QFontInfo>
#include <QFontMetrics>

namespace grid {

TLineMetrics TLineMetrics::Of(const QFont& font) {
    const QFontMetrics metrics(font);
    return {std::max(metrics.height(), 1), std::max(metrics.leading(), 0),
            std::max(metrics.height() - QFontInfo(font).pixelSize(), 0)};
}

int DataRowHeight(const TLineMetrics& line, TRowSize size, int padding) {
    if (size == TRowSize{})
        return line.height + padding;
    return (line.height + line.externalLeading) * size.lines + size.pixels;
}

int NearestLineCount(const TLineMetrics& line, int rowHeight, int padding) {
    const int whole = (rowHeight - padding) / line.height;
    const int rest = (rowHeight - padding) % line.height;
    return std::max(rest > line.height / 2 ? whole + 1 : whole, 1);
}

bool HoldsSeveralLines(const TLineMetrics& line, int rowHeight, int textMargin) {
    return line.height + line.externalLeading + line.internalLeading + textMargin < rowHeight;
}

int TRowRoom::RecordCapacity() const {
    // With footers, one pixel goes to the line under the spacer.
    return std::max(footerRows > 0 ? (height - 1) / pitch - footerRows : height / pitch, 1);
}

int TRowRoom::SpacerHeight(int dataRows) const {
    return std::max(height - (dataRows + footerRows) * pitch - 1, 0);
}

}  // namespace grid
