// Turns the check marks of the menus into settings of the board, and handles the actions that carry those marks.
#pragma once

#include "app/BoardLook.h"
#include "app/MainActions.h"

class TBoardSettings {
public:
    TBoardSettings(QObject& form, TMainActions& actions, TpvxBoard& board);
    Q_DISABLE_COPY_MOVE(TBoardSettings)

    void ApplyBoardView();
    void ApplyHashSize();
    void ApplyUseDB();
    void ApplyTimeOnMove();
    void ApplyGameMode();

    // Whether the computer may take its moves from the database.
    bool UseDB() const { return useDB_; }

private:
    void actBoardSetBoardExecute();

    TMainActions& actions_;
    TpvxBoard& board_;
    TPieceImages images_;
    bool useDB_ = false;
};
