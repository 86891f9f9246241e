// Mouse, wheel and timers for the tests of the editors.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "grid/editors/DropDownWindow.h"

namespace grid {

inline void MoveMouse(QWidget* widget, QPoint point, Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent event(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, held, {});
    QApplication::sendEvent(widget, &event);
}

inline void TurnWheelDown(QWidget* widget, int notches = 1) {
    const QPoint point = widget->rect().center();
    QWheelEvent event(point, widget->mapToGlobal(point), {}, {0, -notches * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Lets the owner's timer run out now; returns its interval, or -1 when it was not running.
inline int RunOutTimer(QObject& owner) {
    QTimer* timer = owner.findChild<QTimer*>({}, Qt::FindDirectChildrenOnly);
    if (!timer->isActive())
        return -1;
    const int interval = timer->interval();
    QTimerEvent event(timer->timerId());
    QApplication::sendEvent(timer, &event);
    return interval;
}

struct TCloseUps : TDropDownOwner {
    virtual ~TCloseUps() = default;
    void CloseUp(bool accept) override { Accepted.push_back(accept); }
    std::vector<bool> Accepted;
};

}  // namespace grid
