#include "vela/CustomButton.h"

#include <QEvent>
#include <QPainter>

#include "platform/ui/Application.h"
#include "vela/ButtonPainter.h"
#include "vela/VeDrawing.h"

namespace vela {

namespace {

constexpr QSize InitialSize(75, 24);
// No button is wide enough for more, and measuring a text takes as long as the text is.
constexpr int LongestCaption = 255;

}  // namespace

TvelaCustomButton::TvelaCustomButton(QWidget* parent)
    : QPushButton(parent), sound_(FindSoundComponent(GetParentForm(this))) {
    resize(InitialSize);
    setCursor(PointCursor());
    // Repaints when the mouse comes and goes.
    setAttribute(Qt::WA_Hover);
    connect(this, &QPushButton::clicked, this, GuardedSlot(this, &TvelaCustomButton::Click));
}

void TvelaCustomButton::SetMaskedGlyph(const QPixmap& glyph) {
    maskedGlyph_ = glyph;
    updateGeometry();
    update();
}

void TvelaCustomButton::SetDefault(bool isDefault) {
    setDefault(isDefault);
    TellForm();
}

void TvelaCustomButton::SetCancel(bool cancel) {
    cancel_ = cancel;
    TellForm();
}

void TvelaCustomButton::TellForm() {
    TForm* form = GetParentForm(this);
    if (!form)
        return;
    if (Default() || form->DefaultButton() == this)
        form->SetDefaultButton(Default() ? this : nullptr);
    if (cancel_ || form->CancelButton() == this)
        form->SetCancelButton(cancel_ ? this : nullptr);
}

void TvelaCustomButton::SetAction(QAction* action) {
    if (action_)
        action_->disconnect(this);
    action_ = action;
    if (!action)
        return;
    connect(action, &QAction::changed, this, &TvelaCustomButton::FollowAction);
    FollowAction();
}

void TvelaCustomButton::FollowAction() {
    setText(action_->text());
    setToolTip(action_->toolTip());
    setEnabled(action_->isEnabled());
    if (const QVariant index = action_->property("ImageIndex"); index.isValid())
        SetImageIndex(index.toInt());
}

void TvelaCustomButton::Click() {
    const QPointer alive(this);
    if (sound_ && clickSound_.startsWith('#'))
        sound_->PlayResource(clickSound_.mid(1));
    else if (sound_ && !clickSound_.isEmpty())
        sound_->PlayFile(clickSound_);
    if (alive)
        Perform();
}

void TvelaCustomButton::Perform() {
    const auto tell = [this, action = action_] {
        emit OnClick();
        if (action)
            action->trigger();
    };
    TForm* form = modalResult_ == mrNone ? nullptr : GetParentForm(this);
    form ? form->SetModalResult(modalResult_, tell) : tell();
}

QSize TvelaCustomButton::sizeHint() const {
    return ButtonSize(fontMetrics(), Look()).expandedTo(InitialSize);
}

TButtonLook TvelaCustomButton::Look() const {
    const TForm* form = GetParentForm(this);
    TButtonLook look;
    look.bounds = rect();
    look.color = color_;
    look.caption = text().left(LongestCaption);
    look.captionColor = font_.Color();
    look.glyph = images_ ? images_->Image(imageIndex_, devicePixelRatioF()) : maskedGlyph_;
    const QSize bothHalves = look.glyph.deviceIndependentSize().toSize();
    look.glyphSize = {bothHalves.width() / 2, bothHalves.height()};
    look.enabled = isEnabled();
    look.isDown = look.pressed = isDown();
    look.isDefault = hasFocus();
    look.focused = form ? form->focusWidget() == this : hasFocus() || Default();
    look.drawFocus = drawFocus_;
    look.mouseOver = underMouse() && isEnabled();
    return look;
}

void TvelaCustomButton::Paint(QPainter& painter, const TButtonLook& look) {
    if (CallPaintEvent(OnPaint, painter, look))
        return;
    DrawPlainButton(painter, look);
    CallPaintEvent(OnAfterPaint, painter, look);
    DrawPlainFocus(painter, look);
}

bool TvelaCustomButton::CallPaintEvent(const TvelaButtonPaintEvent& event, QPainter& painter, const TButtonLook& look) {
    if (!event)
        return false;
    painter.save();
    painter.setPen(look.captionColor.ToQColor());
    event(*this, painter, look.bounds, look.pressed, look.isDefault);
    painter.restore();
    return true;
}

bool TvelaCustomButton::event(QEvent* event) {
    if (event->type() == QEvent::Resize)
        emit OnResize();
    else if (event->type() == QEvent::ParentChange)
        TellForm();
    return QPushButton::event(event);
}

void TvelaCustomButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, Look());
}

}  // namespace vela
