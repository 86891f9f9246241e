// Works any widget as a user does: the mouse goes through the window, and keys go to whatever has the keyboard, so Qt
// moves the focus and serves open pop-ups as it does in earnest.
#pragma once

#include <optional>

#include <QWidget>

namespace user {

// Shows and activates the window.
void Open(QWidget& window);

// Points are in the widget's coordinates; without one, its middle is meant.
using TPoint = std::optional<QPoint>;
void Move(const QWidget& widget, TPoint point = {});
void Press(const QWidget& widget, TPoint point = {}, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {});
void Release(const QWidget& widget, TPoint point = {}, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = {});
void Click(const QWidget& widget, TPoint point = {});
void DoubleClick(const QWidget& widget, TPoint point = {});

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void Type(const QString& text);
// Into the widget's window even when it is not active, as after a message box: no window manager activates it again.
void Key(const QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void Type(const QWidget& widget, const QString& text);

}  // namespace user
