#include "platform/ui/buttons/Caption.h"

#include <QPainter>

namespace {

void DrawText(QPainter& painter, const QRect& rect, int flags, const QString& text, TColor color) {
    painter.setPen(color.ToQColor());
    painter.drawText(rect, flags, text);
}

}  // namespace

void DrawEmbossedText(QPainter& painter, const QRect& rect, int flags, const QString& text, TColor highlight,
                      TColor shadow) {
    DrawText(painter, rect.translated(1, 1), flags, text, highlight);
    DrawText(painter, rect, flags, text, shadow);
}

void DrawCaption(QPainter& painter, const QRect& rect, int flags, const QString& text, TColor color, bool enabled) {
    if (enabled)
        DrawText(painter, rect, flags, text, color);
    else
        DrawEmbossedText(painter, rect, flags, text);
}
