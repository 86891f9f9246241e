// A display of its own with a window manager, and a user's hands and eyes on it. Whatever goes wrong throws
// std::runtime_error, which ends the test with its message.
#pragma once

#include <functional>
#include <list>

#include <QImage>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

// Returns as soon as the condition holds. It gives up only after so long that a busy machine cannot be the reason.
void WaitUntil(const QString& what, const std::function<bool()>& condition);

struct TWindow {
    QString Id{};
    QRect Rect{};  // On the screen, without the decorations.
};

class TDesktop {
public:
    explicit TDesktop(QSize screen = {1280, 800});
    // Ends all that it has started. After a failure it leaves a picture of the screen in the build folder.
    ~TDesktop();

    // The environment has "NAME=value" entries to add to the desktop's own.
    QProcess& Start(const QString& program, const QStringList& arguments = {}, const QString& folder = {},
                    const QStringList& environment = {});
    // Waits for the end of the program and gives what it has printed.
    QString Run(const QString& program, const QStringList& arguments) const;
    void StartNotificationArea();

    void Click(QPoint point) const;
    // With that key held down, such as "alt".
    void ClickWith(const QString& key, QPoint point) const;
    void DoubleClick(QPoint point) const;
    void Drag(QPoint from, QPoint to) const;
    // Keys by their X names: {"ctrl+n", "Return"}.
    void Keys(const QStringList& keys) const;
    void Type(const QString& text) const;
    void SendToWindow(const QString& command, const TWindow& window) const;

    QImage Screen() const;
    QList<TWindow> VisibleWindows(const QProcess& process) const;
    // The id is empty while no window has the keyboard.
    TWindow ActiveWindow() const;
    QString Title(const TWindow& window) const;
    // True for a window that the window manager would list, also when it is minimised.
    bool IsListed(const TWindow& window) const;

private:
    void Prepare(QProcess& process) const;
    QString Xdotool(const QStringList& arguments) const { return Run("xdotool", arguments); }
    TWindow Describe(const QString& id) const;

    QTemporaryDir home_;
    QProcessEnvironment environment_;
    std::list<QProcess> processes_;
};
