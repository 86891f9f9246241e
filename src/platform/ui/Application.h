// The application object: it speaks Russian, and shows the user every exception that reaches the event loop.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>

class TForm;

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    // The caption of message boxes.
    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    TForm* MainForm() const;
    void SetMainForm(TForm* form);

    // A modal box over the active window, with the title as its caption unless another is given.
    QMessageBox::StandardButton MessageBox(const QString& text, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           const QString& caption = {});

    // Shows the failure and returns. An EAbort is not shown.
    void HandleException(const std::exception& exception);
    // The same for the exception that is being caught, once the present event is over.
    void HandleExceptionLater();

    // Runs the handling of an event and shows what it throws. Qt's widgets do not clean up behind an exception, so a
    // control whose events fail in everyday use stops them with this before they have unwound that far.
    template <class THandler>
    bool Deliver(const QEvent& event, THandler handler) {
        const bool painting = event.type() == QEvent::Paint;
        try {
            return handler();
        } catch (const std::exception& exception) {
            EventFailed(exception, painting);
            return true;
        }
    }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void EventFailed(const std::exception& exception, bool painting);

    QString title_ = applicationName();
    QPointer<QObject> mainForm_;
    QTranslator translator_;
    QStringList failuresOnScreen_;
    QStringList paintFailures_;
};

TApplication& Application();

// Qt's own code is not built to be unwound by an exception. Work that Qt calls from inside it (the slot of a control's
// signal, of a timer, of an action) runs through this: what it throws is shown as the event loop shows it, once the
// present event is over. False when the work failed.
template <class TWork>
bool Guarded(TWork&& work) {
    try {
        std::forward<TWork>(work)();
        return true;
    } catch (const std::exception&) {
        Application().HandleExceptionLater();
        return false;
    }
}

// `slot` run Guarded, for a signal of Qt's; it is given as many of the signal's arguments as it takes.
template <class TSlot>
auto GuardedSlot(TSlot slot) {
    return [slot = std::move(slot)](
               const auto&... arguments) -> decltype(std::invoke(std::declval<const TSlot&>(), arguments...), void()) {
        Guarded([&] { std::invoke(slot, arguments...); });
    };
}

template <class TObject, class TMethod>
auto GuardedSlot(TObject* object, TMethod method) {
    return GuardedSlot(std::bind_front(method, object));
}
