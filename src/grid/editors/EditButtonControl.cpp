#include "grid/editors/EditButtonControl.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/Application.h"

namespace grid {

TEditButtonControl::TEditButtonControl(QWidget& editor) : QWidget(&editor) {
    resize(NaturalSize);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_NoMousePropagation);
    // Started anew after each handler, so that one that fails or shows a dialog is not called again meanwhile.
    repeatTimer_.setSingleShot(true);
    connect(&repeatTimer_, &QTimer::timeout, this, GuardedSlot(this, &TEditButtonControl::Repeat));
    show();
}

void TEditButtonControl::SetGlyphs(const TGlyphStrip& glyphs) {
    glyphs_ = glyphs;
    update();
}

void TEditButtonControl::CancelMode() {
    repeatTimer_.stop();
    held_ = TButtonPart::None;
    Change(down_, TButtonPart::None);
}

void TEditButtonControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintEditButton(
        painter, rect(), style_, glyphs_,
        {.parentColor = parentColor_, .enabled = isEnabled(), .active = active_, .flat = flat_, .down = DownButton()});
}

void TEditButtonControl::TakeOverPress(QWidget& receiver, QPoint point) {
    receiver.installEventFilter(this);
    Press(mapFromGlobal(receiver.mapToGlobal(point)));
}

bool TEditButtonControl::eventFilter(QObject* watched, QEvent* event) {
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    const QPoint point = mapFromGlobal(mouse->globalPosition().toPoint());
    if (event->type() == QEvent::MouseMove && mouse->buttons().testFlag(Qt::LeftButton)) {
        Drag(point);
        return true;
    }
    // The receiver sees the end of its press too. A menu may have kept that from both.
    watched->removeEventFilter(this);
    if (event->type() == QEvent::MouseButtonRelease)
        Release(point);
    else
        CancelMode();
    return false;
}

void TEditButtonControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Press(event->position().toPoint());
}

void TEditButtonControl::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons().testFlag(Qt::LeftButton))
        Drag(event->position().toPoint());
}

void TEditButtonControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Release(event->position().toPoint());
}

void TEditButtonControl::Press(QPoint point) {
    held_ = PartAt(point);
    Change(down_, held_);
    if (held_ != TButtonPart::None && FireDown())
        repeatTimer_.start(FirstRepeatPause);
}

void TEditButtonControl::Drag(QPoint point) {
    const TButtonPart part = PartAt(point);
    // The middle line of an up-down button still belongs to the half that is held.
    const bool over = rect().contains(point) && (part == held_ || part == TButtonPart::None);
    Change(down_, over ? held_ : TButtonPart::None);
    emit OnMouseMove(point);
}

void TEditButtonControl::Release(QPoint point) {
    const bool clicked = down_ != TButtonPart::None && rect().contains(point);
    CancelMode();
    emit OnMouseUp(point);
    if (clicked)
        emit OnClick();
}

void TEditButtonControl::hideEvent(QHideEvent*) {
    CancelMode();
}

TButtonPart TEditButtonControl::PartAt(QPoint point) const {
    if (style_ != ebsUpDown || point.y() < height() / 2)
        return TButtonPart::Upper;
    return point.y() > height() - height() / 2 ? TButtonPart::Lower : TButtonPart::None;
}

bool TEditButtonControl::FireDown() {
    bool autoRepeat = style_ == ebsUpDown;
    if (OnDown)
        OnDown(held_ == TButtonPart::Upper, autoRepeat);
    return autoRepeat && held_ != TButtonPart::None;
}

void TEditButtonControl::Repeat() {
    // While the mouse is off the button the repetition only rests.
    if (down_ == TButtonPart::None)
        repeatTimer_.start();
    else if (FireDown())
        repeatTimer_.start(RepeatPause);
}

}  // namespace grid
