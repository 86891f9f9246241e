// Searches one position again and again, taking the moves in the order of the previous iteration's scores.
#pragma once

#include <vector>

#include "engine/AlphaBeta.h"
#include "engine/Board.h"
#include "engine/MoveRecord.h"

constexpr int MaxSearchDepth = 31;

struct TRootItem {
    int MoveNumber = 0;  // From 1, in generation order.
    int Score = 0;
};

struct TIteration {
    int Value = 0;
    int BestNumber = 0;  // 0, and an empty move, when there is no legal move.
    TMoveRecord BestMove;
};

class TRootSearch {
public:
    TRootSearch(const TPosition& position, TSearchControl control);

    const TMoveList& LegalMoves() const { return moves_; }

    // One iteration, of depth 1 or more. The result means nothing if the stop flag is set afterwards.
    TIteration SearchRoot(int depth);

private:
    TPosition position_;
    TSearchControl control_;
    TMoveList moves_;
    TMobility mobility_;
    std::vector<TRootItem> rootMoveList_;  // In generation order until the first iteration is done.
};
