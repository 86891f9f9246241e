#include "kit/settings/WindowLimits.h"

#include <QEvent>
#include <QWindow>

#include "platform/ui/Form.h"

namespace kit {

namespace {

int Or(int limit, int otherwise) {
    return limit != 0 ? limit : otherwise;
}

QSize Or(int width, int height, QSize otherwise) {
    return {Or(width, otherwise.width()), Or(height, otherwise.height())};
}

}  // namespace

TWindowLimits::TWindowLimits(TForm& form) : form_(form), frame_(*form.Frame()) {
    hook_.SetActive(false);
    hook_.SetWinControl(&frame_);
    hook_.AfterMessage = [this](QEvent& event, bool&) { AfterMessage(event); };
}

void TWindowLimits::Set(const TWinMinMaxInfo& info, bool preventResize) {
    Lift();
    info_ = info;
    preventResize_ = preventResize;
    if (!preventResize && info.IsDefault())
        return;
    own_ = {frame_.minimumSize(), frame_.maximumSize(), frame_.windowFlags().testFlag(Qt::WindowMaximizeButtonHint)};
    if (preventResize)
        ShowMaximizeButton(false);
    hook_.SetActive(true);
    Apply();
}

void TWindowLimits::Lift() {
    if (!own_)
        return;
    hook_.SetActive(false);
    frame_.setMinimumSize(own_->minimum);
    frame_.setMaximumSize(own_->maximum);
    if (preventResize_)
        ShowMaximizeButton(own_->hasMaximizeButton && form_.BorderStyle() != bsDialog);
    own_.reset();
}

void TWindowLimits::AfterMessage(const QEvent& event) {
    if (event.type() == QEvent::Show || event.type() == QEvent::Hide || event.type() == QEvent::WindowStateChange)
        Apply();
}

void TWindowLimits::Apply() {
    if (preventResize_) {
        // A hidden form is left free, so that its stored size can be restored.
        const bool fixed = frame_.isVisible();
        frame_.setMinimumSize(fixed ? frame_.size() : own_->minimum);
        frame_.setMaximumSize(fixed ? frame_.size() : own_->maximum);
        return;
    }
    const bool maximized = frame_.isMaximized() && !frame_.isMinimized();
    const QSize largest = Or(info_.MaxTrackWidth, info_.MaxTrackHeight, own_->maximum);
    frame_.setMinimumSize(Or(info_.MinTrackWidth, info_.MinTrackHeight, own_->minimum));
    frame_.setMaximumSize(maximized ? largest.boundedTo(Or(info_.MaxSizeWidth, info_.MaxSizeHeight, largest))
                                    : largest);
    if (maximized && (info_.MaxPosLeft != 0 || info_.MaxPosTop != 0))
        frame_.move(Or(info_.MaxPosLeft, frame_.x()), Or(info_.MaxPosTop, frame_.y()));
}

// Not by setWindowFlags, which hides the form: showing it again would restore its settings.
void TWindowLimits::ShowMaximizeButton(bool shown) {
    frame_.overrideWindowFlags(frame_.windowFlags().setFlag(Qt::WindowMaximizeButtonHint, shown));
    if (QWindow* window = frame_.windowHandle())
        window->setFlag(Qt::WindowMaximizeButtonHint, shown);
    frame_.update();
}

}  // namespace kit
