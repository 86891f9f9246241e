#include "engine/MoveGen.h"

#include <algorithm>

#include "engine/BitBoard.h"
#include "engine/Rules.h"

namespace {

template <class TAction>
auto WithRules(const TBitBoard& board, TSide side, TAction action) {
    return side == TSide::White ? action(TRules<TSide::White>(board)) : action(TRules<TSide::Black>(board));
}

// A visitor that lists every move.
auto Recorder(const TBoardCells& board, TSide side, TMoveList& moves) {
    return [&board, side, &moves](const TBitMove& move) {
        TMoveRecord& record =
            moves.emplace_back(move.From, move.To, board[move.From], move.EndsAsKing ? KingOf(side) : ManOf(side));
        for (const int cell : move.Captured) {
            record.AddCaptured(cell, board[cell]);
        }
        return false;
    };
}

TCellSet CellsBetween(int first, int last) {
    return CellRange(std::clamp(first, 0, CellCount), std::clamp(last, 0, CellCount));
}

}  // namespace

TCaptureTest MustCapture(const TBoardCells& board, TSide side) {
    const TBitBoard bits(board);
    const TCellSet pieces = bits.Pieces(side);
    if (pieces == 0) {
        return {};
    }
    const TCellSet capturers = WithRules(bits, side, [](const auto& rules) { return rules.Capturers(); });
    return {capturers != 0, LowestCell(pieces), capturers != 0 ? LowestCell(capturers) : HighestCell(pieces)};
}

TMoveList GenQuietMoves(const TBoardCells& board, TSide side, int firstCell, int lastCell) {
    TMoveList moves;
    WithRules(TBitBoard(board), side, [&](const auto& rules) {
        moves.reserve(rules.CountQuietMoves());
        rules.VisitQuietMoves(CellsBetween(firstCell, lastCell), Recorder(board, side, moves));
    });
    return moves;
}

TMoveList GenCaptures(const TBoardCells& board, TSide side, int startCell) {
    TMoveList moves;
    WithRules(TBitBoard(board), side, [&](const auto& rules) {
        rules.VisitCaptures(rules.Capturers() & CellsBetween(startCell, LastCell), Recorder(board, side, moves));
    });
    return moves;
}

TMoveList GenLegalMoves(const TBoardCells& board, TSide side) {
    const TCaptureTest test = MustCapture(board, side);
    return test.HasCapture ? GenCaptures(board, side, test.CutCell)
                           : GenQuietMoves(board, side, test.FirstCell, test.CutCell);
}
