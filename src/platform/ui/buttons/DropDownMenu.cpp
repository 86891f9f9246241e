#include "platform/ui/buttons/DropDownMenu.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/Color.h"

void DrawDropDownMark(QPainter& painter, QPoint topLeft, bool enabled) {
    const auto triangle = [&](QPoint corner, TColor color) {
        for (int row = 0; row < DropDownMarkSize.height(); ++row)
            painter.fillRect(corner.x() + row, corner.y() + row, DropDownMarkSize.width() - 2 * row, 1,
                             color.ToQColor());
    };
    if (!enabled)
        triangle(topLeft + QPoint(1, 1), clBtnHighlight);
    triangle(topLeft, enabled ? clBtnText : clBtnShadow);
}

QPoint DropDownMenuPoint(QSize button, TDropDownMenuPos position, TPopupAlignment alignment) {
    if (alignment == paCenter)
        return {button.width() / 2, button.height()};
    if (position == dmpBottom)
        return {alignment == paLeft ? -1 : button.width() + 1, button.height()};
    return {alignment == paLeft ? button.width() : -1, -1};
}

bool TPopupMenu::DropDown(QWidget& button, TDropDownMenuPos position) {
    if (isEmpty())
        return false;
    if (QWidget* other = QApplication::activePopupWidget(); other && other != button.window())
        other->close();
    return Popup(button, button.mapToGlobal(DropDownMenuPoint(button.size(), position, alignment_)));
}

bool TPopupMenu::Popup(QObject& component, QPoint point) {
    if (isEmpty())
        return false;
    popupComponent_ = &component;

    const int width = sizeHint().width();
    const int toLeftEdge = alignment_ == paLeft ? 0 : alignment_ == paRight ? width : width / 2;
    popup(point - QPoint(toLeftEdge, 0));
    return isVisible();
}

void TPopupMenu::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->globalPosition().toPoint();
    const auto* button = qobject_cast<QWidget*>(popupComponent_);
    setAttribute(Qt::WA_NoMouseReplay, button && button->rect().contains(button->mapFromGlobal(point)));
    QMenu::mousePressEvent(event);
}
