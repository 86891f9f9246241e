#include "support/User.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace user {

namespace {

void Mouse(QTest::MouseAction action, const QWidget& widget, TPoint point) {
    QTest::mouseEvent(action, widget.window()->windowHandle(),
                      action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton, {},
                      widget.mapTo(widget.window(), point.value_or(widget.rect().center())));
}

}  // namespace

void Open(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void Move(const QWidget& widget, TPoint point) {
    Mouse(QTest::MouseMove, widget, point);
}

void Press(const QWidget& widget, TPoint point) {
    Mouse(QTest::MousePress, widget, point);
}

void Release(const QWidget& widget, TPoint point) {
    Mouse(QTest::MouseRelease, widget, point);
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
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWindow(), Qt::Key(character.toUpper().unicode()),
                            character, {});
}

}  // namespace user
