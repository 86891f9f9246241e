#include "app/TrayMinimizer.h"

#include <QApplication>
#include <QWidget>
#include <QWindowStateChangeEvent>

TTrayMinimizer::TTrayMinimizer(QWidget& window, kit::TKitTrayIcon& trayIcon) : window_(window), trayIcon_(trayIcon) {
    trayIcon.SetActive(false);
    connect(&trayIcon, &kit::TKitTrayIcon::OnDblClick, this, &TTrayMinimizer::TrayIconDblClick);
    window.installEventFilter(this);
}

bool TTrayMinimizer::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::WindowStateChange)
        return false;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if (window_.isMinimized() && !before.testFlag(Qt::WindowMinimized))
        openState_ = before;
    // Qt is in the middle of the change, and would undo a hiding.
    QMetaObject::invokeMethod(this, &TTrayMinimizer::FollowWindowState, Qt::QueuedConnection);
    return false;
}

void TTrayMinimizer::FollowWindowState() {
    if (window_.isHidden())
        return;
    // An open dialog would keep the clicks from the icon.
    trayIcon_.SetActive(window_.isMinimized() && !QApplication::activeModalWidget());
    if (trayIcon_.Added())
        window_.hide();
}

void TTrayMinimizer::TrayIconDblClick() {
    window_.setWindowState(openState_);
    window_.show();
    window_.raise();
    window_.activateWindow();
    trayIcon_.SetActive(false);
}
