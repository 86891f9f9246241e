// The search below the root: plain alpha-beta in generation order, with captures played out past the horizon.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/Board.h"
#include "engine/Evaluation.h"

// What a search shares with other threads while it runs.
struct TSearchControl {
    const std::atomic<bool>& StopFlag;      // Read at every node. Once it is set, the values returned mean nothing.
    std::atomic<std::uint64_t>& NodeCount;  // Grows with every leaf evaluated; nobody else may write it meanwhile.
};

// The window and the value are white-positive. A side without a move has lost by WinValue plus the remaining depth,
// so that a quicker win counts for more.
int AlphaBeta(const TPosition& position, int alpha, int beta, int depth, TMobility mobility, TSearchControl control);
