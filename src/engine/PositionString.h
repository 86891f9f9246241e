// Positions as text: a digit for each dark square from b8 to g1 (0 empty, 1 white man, 2 white king, 3 black man,
// 4 black king). The stored form, which keys the book and the game store, adds the side to move (1 white, 2 black).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Board.h"

using TPositionString = std::string;

// The 32 squares.
TPositionString BoardToPosStr(const TBoardCells& board);
// Leaves the board alone when the text is too short, and ignores what follows the 32 squares. It checks nothing else:
// text from outside the program goes through ParsePosition.
void PosStrToBoard(std::string_view text, TBoardCells& board);

// The stored form, of 33 characters.
TPositionString PositionToText(const TBoardCells& board, TSide side);
// Nothing unless the text is exactly 32 valid squares and a valid side.
std::optional<TPosition> ParsePosition(std::string_view text);
