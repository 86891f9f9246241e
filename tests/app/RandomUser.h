// Works whichever dialog or pop-up is in front at random, with the mouse and the keyboard. A command that opens a
// dialog does not return until it is closed, so the commands come from the event loop, the dialog's own included.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "app/Random.h"

class QFileDialog;

class TRandomUser : public QObject {
public:
    // File dialogs are never led out of `folder`.
    TRandomUser(TRandom& random, const QString& folder) : random_(random), folder_(folder) {}

    // Gives commands until there have been `total` in all, the window is closed or the test has failed. Whatever is
    // still open then is cancelled.
    void Work(QWidget& window, int total);
    int Commands() const { return commands_; }
    // By the class of the window that got them.
    const std::map<std::string, int>& CommandsByWindow() const { return commandsByWindow_; }
    // A click, a drag, a turn of the wheel, a key or a text.
    void Poke(QWidget& window);

    // Gives the command when nothing is in front of the window.
    std::function<void()> OnWindowFree;
    std::function<void()> BeforeCommand;

private:
    void Step();
    void Schedule();
    void Command(QWidget& front);
    void Cancel(QWidget& front);
    void ChooseFile(QFileDialog& dialog);
    void UseMouse(QWidget& window);
    void Type(QWidget& window);

    TRandom& random_;
    QDir folder_;
    QWidget* window_ = nullptr;
    int total_ = 0;
    int commands_ = 0;
    std::map<std::string, int> commandsByWindow_;
    int cancellings_ = 0;
    QEventLoop* loop_ = nullptr;
    QPointer<QWidget> lastFront_;
    // Of the event loop from which the innermost unfinished command was given.
    int busyLevel_ = 0;
};
