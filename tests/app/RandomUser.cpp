#include "app/RandomUser.h"

#include <utility>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QTest>
#include <QThread>
#include <QWheelEvent>

#include "platform/ui/Form.h"

namespace {

using namespace Qt;

constexpr int MostCancellings = 20;

constexpr QKeyCombination Keys[] = {Key_Tab,          Key_Tab,
                                    Key_Tab,          SHIFT | Key_Backtab,
                                    CTRL | Key_Tab,   Key_Up,
                                    Key_Down,         Key_Down,
                                    Key_Down,         Key_Left,
                                    Key_Right,        Key_Right,
                                    Key_Home,         Key_End,
                                    Key_PageUp,       Key_PageDown,
                                    CTRL | Key_Home,  CTRL | Key_End,
                                    SHIFT | Key_Up,   SHIFT | Key_End,
                                    SHIFT | Key_Down, ALT | Key_Down,
                                    CTRL | Key_Enter, Key_Return,
                                    Key_Escape,       Key_Space,
                                    Key_Space,        Key_Backspace,
                                    Key_Delete,       CTRL | Key_Delete,
                                    Key_Insert,       Key_F2,
                                    Key_F4,           CTRL | Key_A,
                                    CTRL | Key_C,     CTRL | Key_X,
                                    CTRL | Key_V,     CTRL | Key_Z,
                                    CTRL | Key_F,     CTRL | Key_S,
                                    Key_F7,           Key_Menu};

const QStringList TypedTexts = {"0",   "7", "-3", "2147483648", "1,5",        "05.02.2004", "31.02.99", " ",    "!!",
                                "Кол", "ё", "БД", "'%_\"",      "[Event: 9]", "棋",         "+",        "c3-d4"};
const QStringList PastedTexts = {"", "два\r\nряда\tтекста", " ... ", "[W: A1  B: H8]", QString(300, u'Ж')};

QWidget* FrontOf(QWidget& window) {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &window;
}

}  // namespace

void TRandomUser::Work(QWidget& window, int total) {
    QEventLoop loop;
    window_ = &window;
    total_ = total;
    loop_ = &loop;
    cancellings_ = 0;
    Schedule();
    loop.exec();
    QCoreApplication::removePostedEvents(this);
}

void TRandomUser::Schedule() {
    QMetaObject::invokeMethod(this, &TRandomUser::Step, QueuedConnection);
}

void TRandomUser::Step() {
    Schedule();
    // A click or a key lets events run too, but only a dialog's loop may take a command within a command.
    const int level = thread()->loopLevel();
    if (level <= busyLevel_)
        return;
    // A window that has opened gets a turn to be activated, and one that has closed to leave its loop.
    QWidget* front = FrontOf(*window_);
    if (std::exchange(lastFront_, front) != front) {
        if (front->windowType() != Popup)
            front->activateWindow();
        return;
    }
    // TMessageBoxes answers these.
    if (qobject_cast<QMessageBox*>(front))
        return;

    const QScopedValueRollback busy(busyLevel_, level);
    if (commands_ < total_ && window_->isVisible() && !testing::Test::HasFatalFailure()) {
        ++commands_;
        ++commandsByWindow_[front->metaObject()->className()];
        BeforeCommand();
        Command(*front);
    } else if (front == window_) {
        loop_->quit();
    } else {
        Cancel(*front);
    }
}

void TRandomUser::Command(QWidget& front) {
    auto* form = qobject_cast<TForm*>(&front);
    if (&front == window_) {
        OnWindowFree();
    } else if (auto* files = qobject_cast<QFileDialog*>(&front)) {
        ChooseFile(*files);
    } else if (auto* colors = qobject_cast<QColorDialog*>(&front)) {
        colors->setCurrentColor(QRgb(random_.Below(1 << 24)));
        static_cast<QDialog*>(colors)->done(random_.Below(2));
    } else if (auto* fonts = qobject_cast<QFontDialog*>(&front)) {
        fonts->setCurrentFont(QFont("Courier New", 1 + random_.Below(72)));
        static_cast<QDialog*>(fonts)->done(random_.Below(2));
    } else if (random_.OneIn(form ? 60 : 8)) {
        front.close();
    } else if (form && random_.OneIn(25)) {
        form->SetModalResult(mrOk);
    } else {
        Poke(front);
    }
}

void TRandomUser::Cancel(QWidget& front) {
    if (++cancellings_ < MostCancellings) {
        front.close();
    } else {
        ADD_FAILURE() << front.metaObject()->className() << " cannot be closed";
        front.hide();
    }
}

// Random keys could rename or delete any file here.
void TRandomUser::ChooseFile(QFileDialog& dialog) {
    QStringList names = {"games.pvx", "games.pvx", "games.pvx", "Мои партии.pvx", "plain", "nowhere/games.pvx"};
    if (dialog.acceptMode() == QFileDialog::AcceptOpen)
        names << "morvandel.mdb";
    const auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    dialog.selectNameFilter(types->itemText(random_.Below(types->count())));
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(folder_.filePath(random_.OneOf(names)));
    QDialog& closable = dialog;
    random_.OneIn(5) ? closable.reject() : closable.accept();
}

void TRandomUser::Poke(QWidget& window) {
    if (const int pick = random_.Below(100); pick < 42) {
        UseMouse(window);
    } else if (pick < 84) {
        const QKeyCombination key = random_.OneOf(Keys);
        QTest::keyClick(window.windowHandle(), key.key(), key.keyboardModifiers());
    } else if (pick < 99) {
        Type(window);
    } else if (window.windowType() != Popup) {
        window.resize({random_.Below(900), random_.Below(700)});
    }
}

void TRandomUser::UseMouse(QWidget& window) {
    QWidgetList targets = {&window};
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isVisible() && child->isEnabled() && child->window() == &window && !child->size().isEmpty())
            targets.insert(targets.size(), child->focusPolicy() == NoFocus ? 1 : 3, child);
    }
    const QWidget& target = *random_.OneOf(targets);
    const QRect inside = window.rect();
    // A list's few rows are at its top, and a check box answers only as far as its caption goes.
    const QSize area = target.size().boundedTo(
        {target.inherits("QCheckBox") ? 60 : QWIDGETSIZE_MAX, random_.OneIn(2) ? 70 : QWIDGETSIZE_MAX});
    const QPoint from = target.mapTo(&window, QPoint{random_.Below(area.width()), random_.Below(area.height())});
    const QPoint to = from + QPoint{random_.Below(201) - 100, random_.Below(101) - 50};
    if (!inside.contains(from))
        return;

    const QPointer handle = window.windowHandle();
    if (const int pick = random_.Below(100); pick < 68) {
        QTest::mouseClick(handle, LeftButton, {}, from);
    } else if (pick < 74) {
        QTest::mouseClick(handle, LeftButton, random_.OneIn(2) ? ControlModifier : ShiftModifier, from);
    } else if (pick < 82) {
        QTest::mouseDClick(handle, LeftButton, {}, from);
    } else if (pick < 85) {
        QTest::mouseClick(handle, RightButton, {}, from);
    } else if (pick < 90) {
        QWheelEvent wheel(from, window.mapToGlobal(from), {}, {0, random_.OneIn(2) ? 120 : -120}, NoButton, {},
                          NoScrollPhase, false);
        QCoreApplication::sendEvent(handle, &wheel);
    } else if (inside.contains(to)) {
        QTest::mousePress(handle, LeftButton, {}, from);
        if (handle)
            QTest::mouseMove(handle, to);
        if (handle)
            QTest::mouseRelease(handle, LeftButton, {}, to);
    }
}

void TRandomUser::Type(QWidget& window) {
    const QPointer handle = window.windowHandle();
    if (random_.OneIn(4)) {
        QApplication::clipboard()->setText(random_.OneOf(PastedTexts));
        return QTest::keyClick(handle, Key_V, ControlModifier);
    }
    for (const QChar character : random_.OneOf(TypedTexts)) {
        if (handle && handle->isVisible())
            QTest::sendKeyEvent(QTest::Click, handle, Key(character.toUpper().unicode()), character, {});
    }
}
