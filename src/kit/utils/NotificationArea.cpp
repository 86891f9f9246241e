#include "kit/utils/NotificationArea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/ui/Application.h"

namespace kit {

TDesktopNotificationArea::TDesktopNotificationArea() {
    connect(&icon_, &QSystemTrayIcon::activated, this, GuardedSlot(this, &TDesktopNotificationArea::Activated));
}

bool TDesktopNotificationArea::Show(const QIcon& icon, const QString& tip) {
    if (!icon_.isVisible() && !QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    icon_.setIcon(icon);
    icon_.setToolTip(tip);
    if (icon_.isVisible())
        return true;

    // Where the icon is a small window of our own process, that window has the whole story of the mouse.
    const QWidgetList before = QApplication::topLevelWidgets();
    icon_.show();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!before.contains(window))
            window->installEventFilter(this);
    }
    return true;
}

void TDesktopNotificationArea::Hide() {
    icon_.hide();
}

bool TDesktopNotificationArea::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        Report(event->type(), static_cast<QMouseEvent*>(event)->button());
        return true;
    default:
        return false;
    }
}

// Other desktops tell of whole clicks only, and some of them know no double click.
void TDesktopNotificationArea::Activated(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Unknown)
        return;
    const bool isSingle = reason == QSystemTrayIcon::Trigger;
    const bool isDouble = reason == QSystemTrayIcon::DoubleClick ||
                          (isSingle && sinceClick_.isValid() && !sinceClick_.hasExpired(qApp->doubleClickInterval()));
    sinceClick_.invalidate();
    if (isSingle && !isDouble)
        sinceClick_.start();

    const Qt::MouseButton button = reason == QSystemTrayIcon::Context       ? Qt::RightButton
                                   : reason == QSystemTrayIcon::MiddleClick ? Qt::MiddleButton
                                                                            : Qt::LeftButton;
    Report(isDouble ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, button);
    Report(QEvent::MouseButtonRelease, button);
}

// Queued, because hiding the icon destroys the window whose event we are in.
void TDesktopNotificationArea::Report(QEvent::Type action, Qt::MouseButton button) {
    QMetaObject::invokeMethod(
        this, [this, action, button] { OnMouse(action, button); }, Qt::QueuedConnection);
}

}  // namespace kit
