// Solves all positions of up to three pieces exactly, working backwards from those in which a side cannot move.
#pragma once

#include <array>
#include <vector>

#include "engine/EndgameKey.h"

struct TSolvedPosition {
    std::array<TEndgameKey, 3> Keys{};  // 0 for a piece that is missing.
    bool WhiteNext = false;
    int Result = 0;  // 1 when white wins, -1 when black wins, 0 for a draw.
    int Count = 0;   // 1 plus the half-moves to the end with best play; 0 for a draw.
};

// In the order of their keys. A man never stands where it would have been crowned.
std::vector<TSolvedPosition> SolveEndgames();
