#include "app/MenuKeys.h"

#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

TMenuKeys::TMenuKeys(QMenuBar& bar) : QObject(&bar), bar_(bar) {
    // The keys go to whichever control has the focus, the board or a child window, so they are watched on their way.
    qApp->installEventFilter(this);
}

bool TMenuKeys::eventFilter(QObject* watched, QEvent* event) {
    // Each key event is seen once for the window system's window, and then once for every widget it passes.
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Some keyboard maps do not count the Alt key itself as held while it goes down.
        altAlone_ = key.key() == Qt::Key_Alt && (key.modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier && WindowHasKeyboard()) {
            OpenFirstMenu();
            return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Alt || !std::exchange(altAlone_, false) || !WindowHasKeyboard())
            return false;
        OpenFirstMenu();
        return true;
    }
    case QEvent::MouseButtonPress:
        altAlone_ = false;
        return false;
    default:
        return false;
    }
}

bool TMenuKeys::WindowHasKeyboard() const {
    return QApplication::activeWindow() == bar_.window() && !QApplication::activePopupWidget() &&
           !QApplication::activeModalWidget() && bar_.isVisible() && bar_.isEnabled();
}

// As when the arrows lead from one menu to the next, its first command is chosen with Enter.
void TMenuKeys::OpenFirstMenu() {
    const QList<QAction*> menus = bar_.actions();
    if (menus.isEmpty())
        return;
    bar_.setActiveAction(menus.first());
    if (QMenu* menu = menus.first()->menu()) {
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator() && item->isEnabled() && item->isVisible()) {
                menu->setActiveAction(item);
                break;
            }
        }
    }
}
