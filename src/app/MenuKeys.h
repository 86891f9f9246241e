// Lets the keyboard reach the menus as on other desktops: Alt alone or F10 lights the first title of the bar and opens
// nothing. Then Enter or Down opens that menu, Left and Right go along the bar, and Escape, Alt again or a click leave
// it. The lit bar is the menu bar's own keyboard mode, which is let in only from here. The menu bar owns it.
#pragma once

#include <array>
#include <cstdint>

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QMenuBar;
class QWidget;

class TMenuKeys : public QObject, public QAbstractNativeEventFilter {
public:
    // The keyboard goes back to `home` after the bar when no other control of the window had it.
    TMenuKeys(QMenuBar& bar, QWidget& home);

    // True while a title of the bar is lit from the keyboard, its menu open or not.
    bool IsLit() const;
    // True while the menu bar may take its keyboard mode.
    bool LetsBarTakeKeys() const { return lighting_ || IsLit(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // While a menu, a dialog or another window has the keyboard, the keys are theirs.
    bool WindowHasKeyboard() const;
    bool IsAloneAlt(const QKeyEvent& key) const;
    // In the window system's own order of the press.
    std::uint64_t PressedAt(const QKeyEvent& key);
    void Light();
    void Leave();

    QMenuBar& bar_;
    QWidget& home_;
    QPointer<QWidget> returnTo_;
    bool lighting_ = false;
    // The window system's events are counted in the order they come, which is not always the order in which their
    // key events arrive here: a press and the window manager's grab that follows it may come together.
    std::uint64_t seen_ = 0;
    std::uint64_t takenAt_ = 0;  // The last time the window manager took the mouse or the keyboard.
    std::uint64_t altAt_ = 0;    // The press of an Alt that is held alone, or 0.
    std::array<std::uint64_t, 256> pressedAt_{};
};
