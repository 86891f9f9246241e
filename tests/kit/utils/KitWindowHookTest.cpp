#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "kit/utils/KitWindowHook.h"

namespace kit {
namespace {

// Notes the keys that reach it, as a widget or as a filter, and leaves them to its parent.
class TKeyLog : public QWidget {
public:
    TKeyLog(QString& log, QString name, QWidget* parent = nullptr) : QWidget(parent), log_(log), name_(name) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        log_ += name_;
        event->ignore();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            log_ += name_;
        return false;
    }

private:
    QString& log_;
    QString name_;
};

class WindowHook : public testing::Test {
protected:
    WindowHook() {
        control->installEventFilter(&filter);
        Watch(first, "1");
        Watch(second, "2");
    }

    void Watch(TKitWindowHook& hook, const QString& name) {
        const auto handler = [this](QString step) {
            return [this, step](QEvent& event, bool& handled) {
                if (event.type() != QEvent::KeyPress)
                    return;
                log += step + ' ';
                handled = step == stopAt;
            };
        };
        hook.BeforeMessage = handler("before" + name);
        hook.AfterMessage = handler("after" + name);
        hook.SetWinControl(control);
    }

    QString Press() {
        log.clear();
        QKeyEvent event(QEvent::KeyPress, Qt::Key_A, {});
        QCoreApplication::sendEvent(control, &event);
        return log.trimmed();
    }

    QString log, stopAt;
    TKeyLog parent{log, "parent "}, filter{log, "filter "};
    QPointer<QWidget> control = new TKeyLog(log, "control ", &parent);
    TKitWindowHook first, second;
};

TEST_F(WindowHook, TheLastAttachedIsAskedFirstAndMayStopTheRest) {
    EXPECT_EQ(Press(), "before2 before1 filter control parent after2 after1");
    stopAt = "after2";
    EXPECT_EQ(Press(), "before2 before1 filter control parent after2");
    stopAt = "before2";
    EXPECT_EQ(Press(), "before2");
    second.SetActive(false);
    EXPECT_EQ(Press(), "before1 filter control parent after1");
    first.SetActive(false);
    EXPECT_EQ(Press(), "filter control parent");
}

TEST_F(WindowHook, OutlastsANewNativeWindow) {
    control->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    control->show();
    EXPECT_EQ(Press(), "before2 before1 filter control after2 after1");
}

TEST_F(WindowHook, AHandlerMayDeleteItsOwnHookAndDetachAnother) {
    auto* third = new TKitWindowHook;
    third->SetWinControl(control);
    third->BeforeMessage = [&](QEvent&, bool&) {
        delete third;
        second.SetWinControl(nullptr);
    };
    EXPECT_EQ(Press(), "before1 filter control parent after1");
}

TEST_F(WindowHook, CannotHoldBackTheControlsDeletion) {
    second.BeforeMessage = [](QEvent&, bool& handled) { handled = true; };
    control->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(control);
    EXPECT_EQ(first.WinControl(), nullptr);
}

}  // namespace
}  // namespace kit
