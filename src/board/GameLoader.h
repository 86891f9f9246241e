// Turns the numbered move text of a saved game back into moves.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Board.h"
#include "engine/MoveRecord.h"
#include "engine/PositionString.h"

// The half-move of a game text that is not legal where it stands.
struct TLoadStop {
    int MoveNumber = 1;
    TSide Side = TSide::White;
    std::string Text;  // As the game text has it, in code page 1251.

    bool operator==(const TLoadStop&) const = default;
};

struct TLoadedGame {
    TPosition Start;
    TMoveList Moves;  // The whole game, or its legal beginning.
    std::optional<TLoadStop> Stop;
};

// A move text names only the first and the last square. Of several moves that share one, the first is taken with which
// the rest of the game is legal, unless `guide` tells better: it holds the position before each half-move, indexed as
// the history is, and may be short or have gaps.
TLoadedGame ResolveGame(std::string_view gameText, TPosition start, const std::vector<TPositionString>& guide = {});
