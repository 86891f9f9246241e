// What the main window does about the board's events: it writes the journal, enables the commands that fit the game,
// fills the status bar, plays the sounds and announces the winner.
#pragma once

#include <QObject>

#include "app/ChildWindows.h"
#include "app/DMMovesFrm.h"
#include "app/MainActions.h"
#include "app/StatusBar.h"
#include "board/pvxRus.h"

class TBoardEvents : public QObject {
public:
    TBoardEvents(TpvxBoard& board, TMainActions& actions, TdmMoves& dmMoves, TChildWindows& windows,
                 TStatusBar& statusBar);

private:
    void BoardSaveMove(const QString& text, const QString& position, int moveNum, int color, bool prev, bool next,
                       bool& fromDB, int& score);
    void BoardHistoryCut(int keptHalfMoves);
    void BoardBoardChange(const QString& squares, bool hitMove);
    void BoardDrawBoard();
    void BoardGameOver();

    void UpdateMoveActions(const THalfMove& move, bool undone);
    void UpdateModeActions();
    QString TurnText(int colorToMove) const;
    QString WinnerText() const;

    TpvxBoard& board_;
    TMainActions& actions_;
    TdmMoves& dmMoves_;
    TChildWindows& windows_;
    TStatusBar& statusBar_;
};
