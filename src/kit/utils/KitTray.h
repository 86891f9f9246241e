// An icon in the notification area, still or animated, with a hint, a menu and mouse events. Positions are the
// screen's.
#pragma once

#include <memory>

#include <QPointer>
#include <QTimer>

#include "kit/utils/KitIconList.h"
#include "kit/utils/NotificationArea.h"
#include "platform/ui/buttons/DropDownMenu.h"

namespace kit {

struct TShiftState {
    Qt::KeyboardModifiers keys;
    Qt::MouseButton button = Qt::NoButton;
    bool doubleClick = false;
};

class TKitTrayIcon : public QObject {
    Q_OBJECT

public:
    // On a form, the icon does not appear before the form is loaded.
    explicit TKitTrayIcon(QObject* owner = nullptr,
                          std::unique_ptr<TNotificationArea> area = std::make_unique<TDesktopNotificationArea>());
    ~TKitTrayIcon() override;

    // Whether the icon should be shown, and whether it is: that takes a picture, and a desktop that has the area.
    bool Active() const { return active_; }
    void SetActive(bool value);
    bool Added() const { return added_; }

    QIcon Icon() const { return icon_; }
    void SetIcon(const QIcon& icon);
    // The frames of the animation.
    TIconList& Icons() { return icons_; }
    void SetIcons(const TIconList& icons) { icons_.Assign(icons); }
    // Can be on only while there are frames.
    bool Animated() const { return animated_; }
    void SetAnimated(bool value);
    // Milliseconds from frame to frame.
    quint16 Interval() const { return quint16(timer_.interval()); }
    void SetInterval(quint16 value) { timer_.setInterval(value); }

    // The part before "|" is the tip.
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);
    // Opens on a right click; its default action answers a double click.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

signals:
    void OnClick(Qt::MouseButton button, kit::TShiftState shift, QPoint position);
    void OnDblClick();
    void OnMouseDown(Qt::MouseButton button, kit::TShiftState shift, QPoint position);
    void OnMouseMove(kit::TShiftState shift, QPoint position);
    void OnMouseUp(Qt::MouseButton button, kit::TShiftState shift, QPoint position);

protected:
    virtual void Loaded();
    // Brings the notification area into line with the properties.
    virtual void UpdateNotifyData();
    virtual void DblClick();
    virtual void Click(Qt::MouseButton button, TShiftState shift, QPoint position);
    virtual void MouseDown(Qt::MouseButton button, TShiftState shift, QPoint position);
    virtual void MouseMove(TShiftState shift, QPoint position);
    virtual void MouseUp(Qt::MouseButton button, TShiftState shift, QPoint position);

private:
    QIcon CurrentIcon() const;
    void NextFrame();
    void HandleMouse(QEvent::Type action, Qt::MouseButton button);

    std::unique_ptr<TNotificationArea> area_;
    QIcon icon_;
    TIconList icons_;
    QTimer timer_;
    QString hint_;
    QPointer<TPopupMenu> popupMenu_;
    Qt::MouseButtons pressed_;
    int frame_ = 0;
    bool loading_ = false;
    bool active_ = true;
    bool added_ = false;
    bool animated_ = false;
};

}  // namespace kit
