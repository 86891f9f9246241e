#include "app/MenuKeys.h"

#include <utility>

#include <xcb/xcb.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTimer>

namespace {

// The desktop's own style, but the bar's keyboard mode is let in only by the keys, and a title lit in it is drawn as
// lit: the style would show it only with its menu open.
class TMenuBarStyle : public QProxyStyle {
public:
    explicit TMenuBarStyle(const TMenuKeys& keys) : QProxyStyle(QApplication::style()->name()), keys_(keys) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return keys_.LetsBarTakeKeys();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || !item || !(item->state & State_Selected) || !keys_.IsLit())
            return QProxyStyle::drawControl(element, option, painter, widget);
        QStyleOptionMenuItem lit = *item;
        lit.state |= State_Sunken;
        QProxyStyle::drawControl(element, &lit, painter, widget);
    }

private:
    const TMenuKeys& keys_;
};

}  // namespace

TMenuKeys::TMenuKeys(QMenuBar& bar, QWidget& home) : QObject(&bar), bar_(bar), home_(home) {
    auto* style = new TMenuBarStyle(*this);
    style->setParent(this);
    bar_.setStyle(style);
    // The keys go to whichever control has the focus, the board or a child window, so they are watched on their way.
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
}

bool TMenuKeys::IsLit() const {
    return bar_.hasFocus() && bar_.activeAction();
}

bool TMenuKeys::eventFilter(QObject* watched, QEvent* event) {
    // Each key event is seen once for the window system's window, and then once for every widget it passes. Only the
    // first widget's is the user's own.
    if (!watched->isWidgetType() || !event->spontaneous())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Alt) {
            // Alt again while the bar is lit is the bar's own, and leaves it.
            if (!key.isAutoRepeat())
                altAt_ = IsAloneAlt(key) && WindowHasKeyboard() && !IsLit() ? PressedAt(key) : 0;
            return false;
        }
        altAt_ = 0;
        if (key.key() != Qt::Key_F10 || key.modifiers() != Qt::NoModifier || !WindowHasKeyboard())
            return false;
        IsLit() ? Leave() : Light();
        return true;
    }
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Alt || key.isAutoRepeat())
            return false;
        if (std::exchange(altAt_, 0) > takenAt_ && IsAloneAlt(key) && WindowHasKeyboard() && !IsLit())
            Light();
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        altAt_ = 0;
        // A click on the bar opens the menu under it.
        if (watched != &bar_ && IsLit() && WindowHasKeyboard())
            Leave();
        return false;
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
        altAt_ = 0;
        return false;
    case QEvent::FocusIn:
        // The window came back with the keyboard on the bar, but the bar's light went when the window lost it.
        if (watched == &bar_ && !lighting_ && !IsLit()) {
            QTimer::singleShot(0, this, [this] {
                if (QWidget* back = returnTo_ ? returnTo_.data() : &home_; bar_.hasFocus() && !IsLit())
                    back->setFocus(Qt::MenuBarFocusReason);
            });
        }
        return false;
    default:
        return false;
    }
}

// The window manager takes the mouse or the keyboard for its own combinations, such as Alt with a click, Alt+Tab or
// Alt+F4: the program sees only that its window loses them for a while, and then perhaps the release of Alt.
bool TMenuKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    switch (static_cast<const xcb_generic_event_t*>(message)->response_type & ~0x80) {
    case XCB_KEY_PRESS:
        pressedAt_[static_cast<const xcb_key_press_event_t*>(message)->detail] = ++seen_;
        break;
    case XCB_BUTTON_PRESS:
        takenAt_ = ++seen_;
        break;
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
        if (static_cast<const xcb_enter_notify_event_t*>(message)->mode != XCB_NOTIFY_MODE_NORMAL)
            takenAt_ = ++seen_;
        break;
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
        if (static_cast<const xcb_focus_in_event_t*>(message)->mode != XCB_NOTIFY_MODE_NORMAL)
            takenAt_ = ++seen_;
        break;
    default:
        break;
    }
    return false;
}

bool TMenuKeys::WindowHasKeyboard() const {
    return QApplication::activeWindow() == bar_.window() && !QApplication::activePopupWidget() &&
           !QApplication::activeModalWidget() && bar_.isVisible() && bar_.isEnabled();
}

// Some keyboard maps do not count the Alt key itself as held while it goes down.
bool TMenuKeys::IsAloneAlt(const QKeyEvent& key) const {
    return (key.modifiers() & ~Qt::AltModifier) == Qt::NoModifier && QGuiApplication::mouseButtons() == Qt::NoButton;
}

std::uint64_t TMenuKeys::PressedAt(const QKeyEvent& key) {
    const quint32 code = key.nativeScanCode();
    // Without the window system's own events, as off the screen, the press itself is the latest.
    return code < pressedAt_.size() && pressedAt_[code] != 0 ? pressedAt_[code] : ++seen_;
}

// The bar takes its keyboard mode from an Alt that comes to its window alone. It gives the keyboard back when it
// leaves the mode, to the control that had it; when none had it, the home control takes it now.
void TMenuKeys::Light() {
    if (const QWidget* focus = QApplication::focusWidget(); !focus || focus->window() != bar_.window())
        home_.setFocus(Qt::OtherFocusReason);
    returnTo_ = QApplication::focusWidget();
    lighting_ = true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(bar_.window(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(bar_.window(), &release);
    lighting_ = false;
}

void TMenuKeys::Leave() {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar_, &escape);
}
