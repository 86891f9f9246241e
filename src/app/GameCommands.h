// The commands that deal with a whole game.
#pragma once

#include "app/BoardSettings.h"
#include "app/ChildWindows.h"
#include "app/MainActions.h"

class TGameCommands {
public:
    TGameCommands(TMainActions& actions, TpvxBoard& board, TBoardSettings& settings, TChildWindows& windows);
    Q_DISABLE_COPY_MOVE(TGameCommands)

private:
    void actGameNewExecute();

    TpvxBoard& board_;
    TBoardSettings& settings_;
    TChildWindows& windows_;
};
