#include "platform/ui/Drawing.h"

void Frame3D(QPainter& painter, QRect& rect, TColor topLeft, TColor bottomRight, int width) {
    const QColor first = topLeft.ToQColor();
    const QColor second = bottomRight.ToQColor();
    for (int i = 0; i < width && !rect.isEmpty(); ++i) {
        painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, first);
        painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, first);
        painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, second);
        painter.fillRect(rect.right(), rect.top(), 1, rect.height(), second);
        rect.adjust(1, 1, -1, -1);
    }
}

void DrawFocusRect(QPainter& painter, const QRect& rect) {
    if (rect.isEmpty())
        return;
    const auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0)
            painter.fillRect(x, y, 1, 1, Qt::white);
    };
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        dot(rect.right(), y);
    }
    painter.restore();
}
