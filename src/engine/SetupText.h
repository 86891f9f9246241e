// A position as a list of pieces, the form in which game files hold it: "W: G1, E1, KC1  B: B8, KD8".
#pragma once

#include <string>
#include <string_view>

#include "engine/Board.h"
#include "engine/PositionString.h"

using TSetupText = std::string;

TSetupText BoardToSetupText(const TBoardCells& board);
// Any text gives 32 valid squares: what is not the upper-case name of a dark square is passed over.
TPositionString ParseSetupText(std::string_view text);
