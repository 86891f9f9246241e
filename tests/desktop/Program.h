// Morvandel, freshly installed in a folder of its own, and worked from outside as a player works it.
#pragma once

#include <QTemporaryDir>

#include "app/MainActions.h"
#include "desktop/BoardOnScreen.h"
#include "desktop/Desktop.h"

inline const QString InitialSquares = "33333333333300000000111111111111";

class TProgram {
public:
    explicit TProgram(TDesktop& desktop);

    QString File(const QString& name) const { return folder_.filePath(name); }

    // Once more, over what is there.
    void Install() const;
    // Returns when the main window has the keyboard and shows a board. The environment is as for TDesktop::Start.
    void Start(const QStringList& environment = {});
    // By the exit command. Gives the exit status, or -1 after a crash.
    int Exit();

    const TWindow& MainWindow() const { return mainWindow_; }
    QList<TWindow> VisibleWindows() const { return desktop_.VisibleWindows(*process_); }
    // Both wait until that window has the keyboard.
    void AwaitMainWindow();
    TWindow AwaitDialog(const QString& title) const;

    // Clicks its way through the menus.
    void Choose(TActionId action) const;

    TBoardOnScreen Board() const { return TBoardOnScreen(desktop_.Screen(), scale_); }
    // Drags a move such as "c3-d4".
    void Play(const QString& move) const;
    // Waits for the squares to match a regular expression, and gives them.
    QString AwaitSquares(const QString& pattern) const;
    // Waits until the program has spent some more of the processor's time, as only a search does.
    void AwaitThinking() const;

    // Waits for a pop-up that is not among those that are open.
    TWindow AwaitPopup(const QList<TWindow>& open) const;

private:
    TDesktop& desktop_;
    QTemporaryDir folder_;
    QProcess* process_ = nullptr;
    TWindow mainWindow_;
    int scale_ = 1;
};
