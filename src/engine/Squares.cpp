#include "engine/Squares.h"

#include <cassert>

#include "engine/Board.h"

namespace {

constexpr int BoardSize = 8;

bool IsDarkSquare(int col, int row) {
    return col >= 1 && col <= BoardSize && row >= 1 && row <= BoardSize && (col + row) % 2 == 1;
}

TColRow Turned(TColRow square, bool invert) {
    return invert ? TColRow{BoardSize + 1 - square.Col, BoardSize + 1 - square.Row} : square;
}

}  // namespace

int ColRowToCell(int col, int row, bool invert) {
    assert(IsDarkSquare(col, row));
    const TColRow square = Turned({col, row}, invert);
    return PlayableCells[4 * (square.Row - 1) + (square.Col - 1) / 2];
}

int CellToOrdinal(int cell) {
    assert(IsPlayable(cell));
    const int index = cell - FirstCell;
    return index - index / 9 + 1;  // Every ninth cell is off the board.
}

TColRow CellToColRow(int cell, bool invert) {
    const int ordinal = CellToOrdinal(cell);
    const int row = (ordinal + 3) / 4;
    const int col = 2 * (ordinal - 4 * (row - 1)) - (row % 2 == 0 ? 1 : 0);
    return Turned({col, row}, invert);
}

TColRow PointToColRow(int x, int y, int squareSize) {
    assert(squareSize > 0);
    return {x / squareSize + 1, y / squareSize + 1};
}

int PointToCell(int x, int y, int squareSize, bool invert) {
    const auto [col, row] = PointToColRow(x, y, squareSize);
    // Division rounds towards zero, so a point just above or left of the board would pass for its first row or column.
    return x >= 0 && y >= 0 && IsDarkSquare(col, row) ? ColRowToCell(col, row, invert) : 0;
}

std::string CellName(int cell) {
    if (!IsPlayable(cell)) {
        return {};
    }
    const auto [col, row] = CellToColRow(cell, false);
    return {static_cast<char>('a' + col - 1), static_cast<char>('8' - row + 1)};
}

int ParseCellName(std::string_view text) {
    if (text.size() != 2) {
        return 0;
    }
    const int col = text[0] - (text[0] >= 'a' ? 'a' : 'A') + 1;
    const int row = '8' - text[1] + 1;
    return IsDarkSquare(col, row) ? ColRowToCell(col, row, false) : 0;
}
