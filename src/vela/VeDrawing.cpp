#include "vela/VeDrawing.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QWidget>

#include "platform/ui/ImageList.h"
#include "platform/ui/Pictures.h"

namespace vela {

int CenterVertically(const QRect& rect, int height) {
    return rect.top() + (rect.height() - height) / 2;
}

int CenterHorizontally(const QRect& rect, int width) {
    return rect.left() + (rect.width() - width) / 2;
}

void DrawTextInRect(QPainter& painter, const QString& text, const QRect& rect, TAlignment alignment, bool wordBreak) {
    painter.drawText(rect, ToQtAlignment(alignment).toInt() | Qt::TextShowMnemonic | (wordBreak ? Qt::TextWordWrap : 0),
                     text);
}

TColor ControlColor(const QWidget* control) {
    if (!control)
        return clBtnFace;
    if (const QVariant own = control->property("Color"); own.metaType() == QMetaType::fromType<TColor>())
        return own.value<TColor>();
    const QColor background = control->palette().color(QPalette::Active, control->backgroundRole());
    return background == clBtnFace.ToQColor() ? clBtnFace : TColor(background);
}

TColor ParentColor(const QWidget& control) {
    return ControlColor(control.isWindow() ? &control : control.parentWidget());
}

QCursor LoadNamedCursor(const QString& name) {
    // All of the library's cursors point with this pixel.
    constexpr QPoint HotSpot(11, 2);
    const QString picture = ":/vela/cursors/" + name.toUpper() + ".svg";
    return QFile::exists(picture) ? SvgCursor(picture, HotSpot) : QCursor();
}

QCursor PointCursor() {
    return LoadNamedCursor("POINTCURSOR");
}

const TImageList& EditButtonImages() {
    static const TImageList* const images = [] {
        auto* list = new TImageList({14, 12}, qApp);
        list->AddSvg(":/vela/edit-buttons/drop-down.svg");
        list->AddSvg(":/vela/edit-buttons/ellipsis.svg");
        return list;
    }();
    return *images;
}

}  // namespace vela
