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
    // A row counts when its own pixels fit. With footers, the records and the footers share the room; the spacer
    // between them may be empty, and with row lines its line takes the pixel that the last footer's line gives up.
    if (footerRows > 0)
        return std::max(height / pitch - footerRows, 1);
    return std::max((height + lineWidth) / pitch, 1);
}

int TRowRoom::SpacerHeight(int dataRows) const {
    return std::max(height - (dataRows + footerRows) * pitch - 1, 0);
}

}  // namespace grid
