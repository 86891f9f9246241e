#include "platform/ui/grid/GridPainting.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include "platform/ui/Drawing.h"

namespace {

// The marks are outlines rather than picture files because they take the colour that suits their cell.
QPainterPath Outline(TIndicator mark) {
    QPainterPath path;
    const auto polygon = [&path](const QPolygonF& corners) {
        path.addPolygon(corners);
        path.closeSubpath();
    };
    path.setFillRule(Qt::WindingFill);
    switch (mark) {
    case TIndicator::Arrow:
        polygon({{1, 0.5}, {6.5, 5.5}, {1, 10.5}});
        break;
    case TIndicator::Edit:
        for (const QRectF& stroke : {QRectF(1, 1, 5, 1), QRectF(3, 1, 1, 9), QRectF(1, 9, 5, 1)})
            path.addRect(stroke);
        break;
    case TIndicator::Insert:
        for (const qreal angle : {0, 60, 120})
            polygon(QTransform().translate(3.5, 5.5).rotate(angle).map(QPolygonF(QRectF(-0.55, -3.7, 1.1, 7.4))));
        break;
    case TIndicator::MultiDot:
        path.addEllipse(QPointF(3.5, 5.5), 2.5, 2.5);
        break;
    case TIndicator::MultiArrow:
        path.addEllipse(QPointF(1.7, 5.5), 1.7, 1.7);
        polygon({{1.5, 1}, {3.2, 1}, {7, 5.5}, {3.2, 10}, {1.5, 10}, {5.2, 5.5}});
        break;
    }
    return path;
}

}  // namespace

void DrawIndicator(QPainter& painter, QPoint topLeft, TIndicator mark, const QColor& color, bool rightToLeft) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(topLeft);
    if (rightToLeft) {
        painter.translate(IndicatorSize.width(), 0);
        painter.scale(-1, 1);
    }
    painter.fillPath(Outline(mark), color);
    painter.restore();
}

void DrawCellEdge(QPainter& painter, QRect rect, bool sunken) {
    Frame3D(painter, rect, sunken ? clBtnShadow : clBtnHighlight, sunken ? clBtnHighlight : clBtnShadow);
}

void DrawCellLine(QPainter& painter, const QRect& cell, const QString& text, TAlignment alignment,
                  Qt::LayoutDirection direction) {
    const QRect room = cell.adjusted(2, 0, -2, 0);
    // Of a centred text that is too long, the beginning says more than the middle.
    if (alignment == taCenter && painter.fontMetrics().horizontalAdvance(text) > cell.width())
        alignment = taLeftJustify;
    painter.drawText(room,
                     QStyle::visualAlignment(direction, ToQtAlignment(alignment)) | Qt::AlignVCenter |
                         Qt::TextSingleLine | Qt::TextDontClip,
                     text);
}
