// Puts a window away into the notification area while it is minimised; a double click on the icon brings it back.
// On a desktop without such an area the window is minimised like any other.
#pragma once

#include <QObject>

#include "kit/utils/KitTray.h"

class TTrayMinimizer : public QObject {
public:
    TTrayMinimizer(QWidget& window, kit::TKitTrayIcon& trayIcon);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowWindowState();
    void TrayIconDblClick();

    QWidget& window_;
    kit::TKitTrayIcon& trayIcon_;
    Qt::WindowStates openState_;
};
