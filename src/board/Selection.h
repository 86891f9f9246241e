// What the human's clicks on the squares mean: a move while playing, another piece while setting up. A cell of 0 is a
// click on a light square or beside the board.
#pragma once

#include "engine/Board.h"
#include "engine/MoveRecord.h"

class TMoveSelection {
public:
    bool PieceTaken() const { return selectedCell_ != 0; }

    // Takes the piece on the cell if it can move. Once a piece is taken, only a release counts.
    void Press(const TPosition& position, int cell);
    // The moves that the taken piece can be meant to make. It stays taken only when it was released on its own square
    // and that completes no move.
    TMoveList Release(const TPosition& position, int cell);
    void Clear() { *this = {}; }

private:
    int selectedCell_ = 0;
    int targetCell_ = 0;
};

class TSetupBrush {
public:
    // What a click turns the content of a square into. An empty square gets the piece last produced.
    TCellCode Click(TCellCode content);

private:
    TCellCode setupPiece_ = TCellCode::WhiteMan;
};
