#include "app/GameCommands.h"

TGameCommands::TGameCommands(TMainActions& actions, TpvxBoard& board, TBoardSettings& settings, TChildWindows& windows)
    : board_(board), settings_(settings), windows_(windows) {
    actions.SetHandler({actGameNew}, [this] { actGameNewExecute(); });
}

// The journal, the name of the opening and the turn text go when the board drops its history.
void TGameCommands::actGameNewExecute() {
    windows_.SetHeader({});
    board_.StopGame();
    settings_.ApplyGameMode();
    board_.Play(true);
}
