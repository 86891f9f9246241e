// The position model that the whole program shares: cells, pieces and sides.
//
//       6   7   8   9      b8 d8 f8 h8
//    10  11  12  13       a7 c7 e7 g7
//      15  16  17  18      b6 d6 f6 h6     A diagonal step is +-4 or +-5 everywhere. The cells left out of the
//    19  20  21  22       a5 c5 e5 g5      picture (1-5, 14, 23, 32, 41-45) are off the board and end each diagonal.
//      24  25  26  27      b4 d4 f4 h4
//    28  29  30  31       a3 c3 e3 g3      White moves towards the lower numbers.
//      33  34  35  36      b2 d2 f2 h2
//    37  38  39  40       a1 c1 e1 g1
#pragma once

#include <array>
#include <cstdint>

enum class TSide : std::uint8_t { White = 1, Black = 2 };

constexpr TSide Opponent(TSide side) {
    return side == TSide::White ? TSide::Black : TSide::White;
}

// The bits mean: 1 white, 2 black, 4 man, 8 king.
enum class TCellCode : std::uint8_t {
    Unrecognised = 1,  // What PosStrToBoard makes of a character that is no piece.
    WhiteMan = 5,
    BlackMan = 6,
    WhiteKing = 9,
    BlackKing = 10,
    OffBoard = 16,
    Empty = 32,
};

constexpr TCellCode ManOf(TSide side) {
    return side == TSide::White ? TCellCode::WhiteMan : TCellCode::BlackMan;
}

constexpr TCellCode KingOf(TSide side) {
    return side == TSide::White ? TCellCode::WhiteKing : TCellCode::BlackKing;
}

constexpr bool BelongsTo(TCellCode code, TSide side) {
    return code == ManOf(side) || code == KingOf(side);
}

constexpr bool IsKing(TCellCode code) {
    return code == TCellCode::WhiteKing || code == TCellCode::BlackKing;
}

constexpr bool IsPiece(TCellCode code) {
    return BelongsTo(code, TSide::White) || BelongsTo(code, TSide::Black);
}

constexpr int CellCount = 45;
constexpr int FirstCell = 6;
constexpr int LastCell = 40;

// The dark squares from b8 to g1.
inline constexpr std::array<int, 32> PlayableCells = {6,  7,  8,  9,  10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22,
                                                      24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 40};

constexpr bool IsPlayable(int cell) {
    return cell >= FirstCell && cell <= LastCell && cell % 9 != 5;
}

// Indexed by cell number; element 0 is off the board too.
using TBoardCells = std::array<TCellCode, CellCount + 1>;

struct TPosition {
    TBoardCells Cells;
    TSide Side;  // To move.

    bool operator==(const TPosition&) const = default;
};

TBoardCells GetEmptyBoard();
TBoardCells GetInitialBoard();
