// The legal moves of a position. Their order is relied on: book and endgame look-ups number the moves by it, and the
// search prefers the earlier of two equal moves. Any thread may call these; boards must hold only recognised pieces.
#pragma once

#include "engine/Board.h"
#include "engine/MoveRecord.h"

struct TCaptureTest {
    bool HasCapture = false;
    int FirstCell = 0;  // The side's lowest piece; 0 when it has none.
    int CutCell = 0;    // The lowest piece that can capture, or else the side's highest piece.
};

TCaptureTest MustCapture(const TBoardCells& board, TSide side);

// The plain moves of the pieces on firstCell..lastCell, whether or not a capture is due.
TMoveList GenQuietMoves(const TBoardCells& board, TSide side, int firstCell, int lastCell);

// The complete captures of the pieces from startCell on. A king that takes two pieces on one diagonal gives the same
// record once for each square on which it can land between them.
TMoveList GenCaptures(const TBoardCells& board, TSide side, int startCell);

// The captures when there is any, otherwise the plain moves.
TMoveList GenLegalMoves(const TBoardCells& board, TSide side);
