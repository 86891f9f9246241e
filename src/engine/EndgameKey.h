// The keys by which the endgame tables find a position: one for each piece, in cell order.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Board.h"

// The square's ordinal, plus 0 for a white man, 40 for a white king, 80 for a black man or 120 for a black king.
using TEndgameKey = std::uint8_t;

// Further pieces are ignored; the key of a missing piece is 0.
std::array<TEndgameKey, 2> TwoPieceKey(const TBoardCells& board);
std::array<TEndgameKey, 3> ThreePieceKey(const TBoardCells& board);
