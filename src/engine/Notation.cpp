#include "engine/Notation.h"

#include <algorithm>
#include <cassert>

#include "engine/MoveGen.h"
#include "engine/Squares.h"

namespace {

// The step that leads from one cell to the other; 0 when they share no diagonal.
int StepTowards(int from, int to) {
    for (const int step : {4, -4, 5, -5}) {
        for (int cell = from + step; IsPlayable(cell); cell += step) {
            if (cell == to) {
                return step;
            }
        }
    }
    return 0;
}

// The starting square, the landings and the final square. A record keeps no landings, but each is the first square
// behind a captured piece that shares a diagonal with the next one.
std::vector<int> Stops(const TMoveRecord& move) {
    std::vector<int> stops = {move.From()};
    const auto captured = move.Captured();
    for (std::size_t i = 1; i < captured.size(); ++i) {
        const int step = StepTowards(stops.back(), captured[i - 1].Cell);
        assert(step != 0);
        int landing = captured[i - 1].Cell + step;
        while (IsPlayable(landing + step) && StepTowards(landing, captured[i].Cell) == 0) {
            landing += step;
        }
        stops.push_back(landing);
    }
    stops.push_back(move.To());
    return stops;
}

char Separator(const TMoveRecord& move) {
    return move.IsCapture() ? ':' : '-';
}

}  // namespace

TMoveText MoveToText(const TMoveRecord& move) {
    return move.IsEmpty() ? TMoveText(EmptyMoveText) : CellName(move.From()) + Separator(move) + CellName(move.To());
}

std::optional<TMoveRecord> TextToMove(std::string_view text, const TBoardCells& board, TSide side) {
    for (const TMoveRecord& move : GenLegalMoves(board, side)) {
        if (MoveToText(move) == text) {
            return move;
        }
    }
    return std::nullopt;
}

TMoveText MovePathText(const TMoveRecord& move) {
    if (move.IsEmpty()) {
        return MoveToText(move);
    }
    TMoveText text;
    for (const int cell : Stops(move)) {
        if (!text.empty()) {
            text += Separator(move);
        }
        text += CellName(cell);
    }
    return text;
}

std::vector<int> MoveToPath(const TMoveRecord& move) {
    if (move.IsEmpty()) {
        return {};
    }
    std::vector<int> path = Stops(move);
    if (move.Captured().size() == 1) {
        path.push_back(move.Captured().front().Cell);
    }
    return path;
}

bool CanPieceMove(const TBoardCells& board, int cell, TSide side) {
    return std::ranges::any_of(GenLegalMoves(board, side),
                               [cell](const TMoveRecord& move) { return move.From() == cell; });
}

TMoveList MatchHumanMove(const TBoardCells& board, int fromCell, int toCell, bool targetChosen, TSide side) {
    const bool hasTarget = targetChosen || toCell != fromCell;
    TMoveList moves = GenLegalMoves(board, side);
    std::erase_if(
        moves, [&](const TMoveRecord& move) { return move.From() != fromCell || (hasTarget && move.To() != toCell); });
    if (!hasTarget && moves.size() != 1) {
        moves.clear();
    }
    return moves;
}
