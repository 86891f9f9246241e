#include "grid/editors/EditButtonControl.h"

#include <QMouseEvent>
#include <QPainter>

namespace grid {

TEditButtonControl::TEditButtonControl(QWidget& editor) : QWidget(&editor) {
    resize(NaturalSize);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_NoMousePropagation);
    // Started anew after each handler, so that one that fails or shows a dialog is not called again meanwhile.
    repeatTimer_.setSingleShot(true);
    connect(&repeatTimer_, &QTimer::timeout, this, &TEditButtonControl::Repeat);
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

void TEditButtonControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    held_ = PartAt(event->position().toPoint());
    Change(down_, held_);
    if (held_ != TButtonPart::None && FireDown())
        repeatTimer_.start(FirstRepeatPause);
}

void TEditButtonControl::mouseMoveEvent(QMouseEvent* event) {
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    const TButtonPart part = PartAt(point);
    // The middle line of an up-down button still belongs to the half that is held.
    const bool over = rect().contains(point) && (part == held_ || part == TButtonPart::None);
    Change(down_, over ? held_ : TButtonPart::None);
    emit OnMouseMove(point);
}

void TEditButtonControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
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
