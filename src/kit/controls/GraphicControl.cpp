#include "kit/controls/GraphicControl.h"

#include <utility>

#include <QMouseEvent>
#include <QPointer>
#include <QStyle>

#include "kit/utils/KitDrawing.h"
#include "platform/ui/Application.h"

namespace kit {

TKitGraphicControl::TKitGraphicControl(QWidget* parent, TAlignment alignment) : QWidget(parent), alignment_(alignment) {
    setMouseTracking(true);
}

void TKitGraphicControl::SetCaption(const QString& caption) {
    Change(caption_, caption);
    UpdateAccelerator();
}

void TKitGraphicControl::AppearanceChanged() {
    updateGeometry();
    update();
}

QKeySequence TKitGraphicControl::AcceleratorKey() const {
    return QKeySequence::mnemonic(caption_);
}

void TKitGraphicControl::UpdateAccelerator() {
    releaseShortcut(shortcutId_);
    shortcutId_ = grabShortcut(AcceleratorKey());
}

int TKitGraphicControl::TextFlags() const {
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), ToQtAlignment(alignment_));
    return alignment.toInt() | (wordWrap_ ? Qt::TextWordWrap : 0);
}

void TKitGraphicControl::SetMouseInControl(bool inside) {
    if (std::exchange(mouseInControl_, inside) == inside)
        return;
    if (inside)
        MouseEnter();
    else
        MouseLeave();
}

void TKitGraphicControl::UpdateTracking() {
    SetMouseInControl(isEnabled() && isVisible() && underMouse() && IsForegroundTask());
}

void TKitGraphicControl::MouseEnter() {
    emit OnMouseEnter();
}

void TKitGraphicControl::MouseLeave() {
    emit OnMouseLeave();
}

bool TKitGraphicControl::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Shortcut:
        Accelerate();
        return true;
    case QEvent::FontChange:
        AppearanceChanged();
        break;
    case QEvent::EnabledChange:
    case QEvent::Hide:
        dragging_ = false;
        UpdateTracking();
        break;
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Show:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (!dragging_)
            UpdateTracking();
        break;
    default:
        break;
    }
    return Application().Deliver(*event, [&] { return QWidget::event(event); });
}

void TKitGraphicControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        dragging_ = true;
    emit OnMouseDown(event->button(), event->modifiers(), event->pos());
}

void TKitGraphicControl::mouseMoveEvent(QMouseEvent* event) {
    emit OnMouseMove(event->modifiers(), event->pos());
}

void TKitGraphicControl::mouseReleaseEvent(QMouseEvent* event) {
    // A listener may close the window and destroy the control with it.
    const QPointer alive(this);
    emit OnMouseUp(event->button(), event->modifiers(), event->pos());
    if (alive && event->button() == Qt::LeftButton && std::exchange(dragging_, false))
        Released(rect().contains(event->pos()));
    if (alive && !dragging_)
        UpdateTracking();
}

}  // namespace kit
