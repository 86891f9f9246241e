// Converts between cell numbers, square names and the squares of the board as it is drawn.
#pragma once

#include <string>
#include <string_view>

// Both count from 1, from the top left corner. `invert` below means that black is at the bottom.
struct TColRow {
    int Col = 0;
    int Row = 0;

    bool operator==(const TColRow&) const = default;
};

// Only for dark squares.
int ColRowToCell(int col, int row, bool invert);
// Only for playable cells. The ordinal runs from 1 (b8) to 32 (g1).
int CellToOrdinal(int cell);
TColRow CellToColRow(int cell, bool invert);

// The point is in pixels from the top left corner of the squares.
TColRow PointToColRow(int x, int y, int squareSize);
// 0 on a light square and outside the board.
int PointToCell(int x, int y, int squareSize, bool invert);

// "b8" to "g1"; empty for a cell that is not playable.
std::string CellName(int cell);
// Takes either case; 0 unless the text is exactly the name of a dark square.
int ParseCellName(std::string_view text);
