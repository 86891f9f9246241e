#include "support/User.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace user {

namespace {

void Mouse(QTest::MouseAction action, const QWidget& widget, TPoint point, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseEvent(action, widget.window()->windowHandle(), button, modifiers,
                      widget.mapTo(widget.window(), point.value_or(widget.rect().center())));
}

void TypeCharacter(QWindow* window, QChar character) {
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key(character.toUpper().unicode()), character, {});
}

}  // namespace

void Open(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void Move(const QWidget& widget, TPoint point) {
    Mouse(QTest::MouseMove, widget, point, Qt::NoButton);
}

void Press(const QWidget& widget, TPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    Mouse(QTest::MousePress, widget, point, button, modifiers);
}

void Release(const QWidget& widget, TPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    Mouse(QTest::MouseRelease, widget, point, button, modifiers);
}

void Click(const QWidget& widget, TPoint point) {
    Mouse(QTest::MouseClick, widget, point);
}

void DoubleClick(const QWidget& widget, TPoint point) {
    Mouse(QTest::MouseDClick, widget, point);
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWindow(), key, modifiers);
}

void Type(const QString& text) {
    for (const QChar character : text)
        TypeCharacter(QApplication::focusWindow(), character);
}

void Key(const QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget.window()->windowHandle(), key, modifiers);
}

void Type(const QWidget& widget, const QString& text) {
    for (const QChar character : text)
        TypeCharacter(widget.window()->windowHandle(), character);
}

}  // namespace user
