// Moves as the user reads and enters them: texts, paths and clicks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Board.h"
#include "engine/MoveRecord.h"

using TMoveText = std::string;

inline constexpr std::string_view EmptyMoveText = " ... ";

// "c3-d4", "c3:e5" (the first and the last square only) or EmptyMoveText.
TMoveText MoveToText(const TMoveRecord& move);
// The first legal move that has exactly this text.
std::optional<TMoveRecord> TextToMove(std::string_view text, const TBoardCells& board, TSide side);

// With every landing square: "c3:e5:c7".
TMoveText MovePathText(const TMoveRecord& move);
// The cells for the animation, which stops at all but the last: start, landings, final square; but for the capture of
// a single piece: start, final square, the captured piece. Empty for the empty half-move.
std::vector<int> MoveToPath(const TMoveRecord& move);

bool CanPieceMove(const TBoardCells& board, int cell, TSide side);

// The legal moves that the user's clicks can mean, in generation order; with more than one the user has to choose.
// When only the piece has been clicked (toCell is fromCell, and no target was chosen), that is its move if it has
// exactly one. `targetChosen` lets a capture be entered that returns to its starting square.
TMoveList MatchHumanMove(const TBoardCells& board, int fromCell, int toCell, bool targetChosen, TSide side);
