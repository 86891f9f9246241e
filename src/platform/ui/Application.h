// The application object: it speaks Russian, and shows the user every exception that reaches the event loop.
#pragma once

#include <exception>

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

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QString title_ = applicationName();
    QPointer<QObject> mainForm_;
    QTranslator translator_;
    QStringList failuresOnScreen_;
};

TApplication& Application();
