#include "kit/utils/KitTray.h"

#include <algorithm>
#include <utility>

#include <QGuiApplication>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace kit {

namespace {

constexpr int DefaultInterval = 150;
constexpr int MaxTipLength = 63;

}  // namespace

TKitTrayIcon::TKitTrayIcon(QObject* owner, std::unique_ptr<TNotificationArea> area)
    : QObject(owner), area_(std::move(area)) {
    area_->OnMouse = [this](QEvent::Type action, Qt::MouseButton button) { HandleMouse(action, button); };
    timer_.setInterval(DefaultInterval);
    connect(&timer_, &QTimer::timeout, this, GuardedSlot(this, &TKitTrayIcon::NextFrame));
    connect(&icons_, &TIconList::OnChange, this, &TKitTrayIcon::UpdateNotifyData);
    if (const auto* form = qobject_cast<TForm*>(owner); form && form->IsLoading()) {
        loading_ = true;
        connect(form, &TForm::OnLoaded, this, &TKitTrayIcon::Loaded);
    }
}

TKitTrayIcon::~TKitTrayIcon() {
    area_->Hide();
}

void TKitTrayIcon::Loaded() {
    loading_ = false;
    UpdateNotifyData();
}

void TKitTrayIcon::SetActive(bool value) {
    if (std::exchange(active_, value) != value)
        UpdateNotifyData();
}

void TKitTrayIcon::SetIcon(const QIcon& icon) {
    icon_ = icon;
    UpdateNotifyData();
}

void TKitTrayIcon::SetAnimated(bool value) {
    if (std::exchange(animated_, value) == value)
        return;
    frame_ = 0;
    UpdateNotifyData();
}

void TKitTrayIcon::SetHint(const QString& hint) {
    if (std::exchange(hint_, hint) != hint)
        UpdateNotifyData();
}

QIcon TKitTrayIcon::CurrentIcon() const {
    return animated_ ? icons_[std::min(frame_, icons_.Count() - 1)] : icon_;
}

void TKitTrayIcon::NextFrame() {
    frame_ = frame_ + 1 < icons_.Count() ? frame_ + 1 : 0;
    UpdateNotifyData();
}

void TKitTrayIcon::UpdateNotifyData() {
    animated_ = animated_ && icons_.Count() > 0;
    const QIcon icon = CurrentIcon();
    const bool wanted = active_ && !loading_;
    added_ = wanted && !icon.isNull() && area_->Show(icon, hint_.section('|', 0, 0).left(MaxTipLength));
    if (!added_) {
        area_->Hide();
        pressed_ = {};
    }

    if (!animated_ || !added_)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}

void TKitTrayIcon::HandleMouse(QEvent::Type action, Qt::MouseButton button) {
    const QPoint position = QCursor::pos();
    const bool leftDouble = action == QEvent::MouseButtonDblClick && button == Qt::LeftButton;
    const TShiftState shift{QGuiApplication::queryKeyboardModifiers(), button, leftDouble};
    const QPointer alive(this);

    if (action == QEvent::MouseMove) {
        MouseMove(shift, position);
    } else if (action == QEvent::MouseButtonRelease) {
        const bool clicked = pressed_.testFlag(button);
        pressed_.setFlag(button, false);
        if (clicked)
            Click(button, shift, position);
        if (alive)
            MouseUp(button, shift, position);
    } else {
        if (action == QEvent::MouseButtonPress && (button == Qt::LeftButton || button == Qt::RightButton))
            pressed_ |= button;
        if (leftDouble)
            DblClick();
        if (alive)
            MouseDown(button, shift, position);
    }
}

void TKitTrayIcon::Click(Qt::MouseButton button, TShiftState shift, QPoint position) {
    if (button == Qt::RightButton && active_ && popupMenu_ && popupMenu_->AutoPopup())
        popupMenu_->Popup(*this, position);
    else
        emit OnClick(button, shift, position);
}

void TKitTrayIcon::DblClick() {
    if (QAction* item = popupMenu_ ? popupMenu_->defaultAction() : nullptr; item && item->isEnabled())
        item->trigger();
    else
        emit OnDblClick();
}

void TKitTrayIcon::MouseDown(Qt::MouseButton button, TShiftState shift, QPoint position) {
    emit OnMouseDown(button, shift, position);
}

void TKitTrayIcon::MouseMove(TShiftState shift, QPoint position) {
    emit OnMouseMove(shift, position);
}

void TKitTrayIcon::MouseUp(Qt::MouseButton button, TShiftState shift, QPoint position) {
    emit OnMouseUp(button, shift, position);
}

}  // namespace kit
