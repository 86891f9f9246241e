#include "kit/controls/PopupWindow.h"

#include <algorithm>

#include <QCoreApplication>
#include <QMouseEvent>

namespace kit {

QPoint PopupOrigin(const QRect& edit, QSize popup, TPopupAlign align, const QRect& screen) {
    QRect place(edit.bottomLeft() + QPoint(0, 1), popup);
    if (place.bottom() > screen.bottom())
        place.moveBottom(edit.top() - 1);
    if (align == epaRight || place.right() > screen.right())
        place.moveRight(edit.right());
    if (place.left() < screen.left())
        place.moveLeft(std::max(edit.left(), screen.left()));
    place.moveRight(std::min(place.right(), screen.right()));
    return place.topLeft();
}

TPopupWindow::TPopupWindow(QWidget& editor) : QFrame(&editor, Qt::Popup) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setCursor(Qt::ArrowCursor);
}

void TPopupWindow::SetColor(TColor color) {
    color_ = color;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color.ToQColor());
    setPalette(colors);
}

void TPopupWindow::Show(QPoint screenPoint) {
    move(screenPoint);
    show();
}

bool TPopupWindow::event(QEvent* event) {
    // Qt sends every key to an open pop-up.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QFrame::event(event);
    QCoreApplication::sendEvent(parent(), event);
    return true;
}

void TPopupWindow::mousePressEvent(QMouseEvent* event) {
    if (rect().contains(event->pos()))
        return;
    // Presses outside come here too. The edit's button has its own way of closing the pop-up.
    QWidget* editor = parentWidget();
    const QPointF point = event->globalPosition();
    QWidget* button = editor->childAt(editor->mapFromGlobal(point).toPoint());
    setAttribute(Qt::WA_NoMouseReplay, button != nullptr);
    if (!button) {
        CloseUp(false);
        return;
    }
    QMouseEvent press(QEvent::MouseButtonPress, button->mapFromGlobal(point), point, event->button(), event->buttons(),
                      event->modifiers());
    QCoreApplication::sendEvent(button, &press);
}

void TPopupWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        CloseUp(rect().contains(event->pos()));
}

void TPopupWindow::closeEvent(QCloseEvent*) {
    CloseUp(false);
}

}  // namespace kit
