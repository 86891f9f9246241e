#include "grid/editors/ListPainting.h"

#include <QPainter>
#include <QStyle>

namespace grid {

int TextHeight(const TFont& font) {
    return QFontMetrics(font.ToQFont()).height();
}

int ListColumnWidth(const TFont& font, int characters) {
    return characters * QFontMetrics(font.ToQFont()).horizontalAdvance(u'0') + 4;
}

void DrawListRow(QPainter& painter, const QRect& row, const std::vector<TListCell>& cells, const TFont& font,
                 TColor background, bool selected) {
    const auto placed = [&](const QRect& rect) { return QStyle::visualRect(painter.layoutDirection(), row, rect); };
    painter.fillRect(row, (selected ? clHighlight : background).ToQColor());
    painter.setFont(font.ToQFont());
    painter.setPen((selected ? clHighlightText : font.Color()).ToQColor());
    QRect area = row;
    for (const TListCell& cell : cells) {
        const bool last = &cell == &cells.back();
        area.setRight(last ? row.right() : area.left() + cell.width - 1);
        constexpr int RightMargins[] = {0, 3, 2};
        const QMargins margins(2, 0, RightMargins[cell.alignment], 0);
        painter.drawText(placed(area - margins),
                         int(ToQtAlignment(cell.alignment) | Qt::AlignVCenter) | Qt::TextSingleLine, cell.text);
        if (!last)
            painter.fillRect(placed(QRect(area.right() + 1, row.top(), 1, row.height())), clGray.ToQColor());
        area.setLeft(area.right() + 2);
    }
}

}  // namespace grid
