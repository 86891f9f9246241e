// One command of the main window.
#pragma once

#include <functional>

#include <QAction>

class TAction : public QAction {
    Q_OBJECT
    Q_PROPERTY(bool AutoCheck READ AutoCheck WRITE SetAutoCheck)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)

public:
    TAction(const QString& caption, QObject* owner);

    // Whether a checkable action checks or unchecks itself when it is executed.
    bool AutoCheck() const { return autoCheck_; }
    void SetAutoCheck(bool autoCheck) { autoCheck_ = autoCheck; }

    // The tool tip, then "|" and the text for the status bar. Empty until set, whatever the tool tip shows.
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);

    std::function<void()> OnExecute;

signals:
    void AfterExecute();

private:
    void Execute();

    bool autoCheck_ = true;
    QString hint_;
};
