#include "engine/Board.h"

TBoardCells GetEmptyBoard() {
    TBoardCells board;
    board.fill(TCellCode::OffBoard);
    for (const int cell : PlayableCells) {
        board[cell] = TCellCode::Empty;
    }
    return board;
}

TBoardCells GetInitialBoard() {
    constexpr int MenPerSide = 12;
    TBoardCells board = GetEmptyBoard();
    for (int i = 0; i < MenPerSide; ++i) {
        board[PlayableCells[i]] = TCellCode::BlackMan;
        board[PlayableCells.rbegin()[i]] = TCellCode::WhiteMan;
    }
    return board;
}
