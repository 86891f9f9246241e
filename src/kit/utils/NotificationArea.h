// One icon's place in the desktop's notification area.
#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QEvent>
#include <QIcon>
#include <QSystemTrayIcon>

namespace kit {

class TNotificationArea {
public:
    virtual ~TNotificationArea() = default;

    // Adds the icon or changes it. False when the desktop has no such area.
    virtual bool Show(const QIcon& icon, const QString& tip) = 0;
    virtual void Hide() = 0;

    // A move, press, release or double click on the icon. The listener may hide the icon.
    std::function<void(QEvent::Type action, Qt::MouseButton button)> OnMouse;
};

class TDesktopNotificationArea final : public QObject, public TNotificationArea {
public:
    TDesktopNotificationArea();

    bool Show(const QIcon& icon, const QString& tip) override;
    void Hide() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Activated(QSystemTrayIcon::ActivationReason reason);
    void Report(QEvent::Type action, Qt::MouseButton button);

    QSystemTrayIcon icon_;
    QElapsedTimer sinceClick_;
};

}  // namespace kit
