// The position as sets of cells, the form in which the engine works on it. Cell n is bit n, so a diagonal step of a
// whole set is one shift, and the off-board cells catch what steps over an edge.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "engine/Board.h"

using TCellSet = std::uint64_t;

constexpr TCellSet Bit(int cell) {
    return TCellSet{1} << cell;
}

constexpr bool Has(TCellSet cells, int cell) {
    return (cells >> cell & 1) != 0;
}

constexpr TCellSet CellRange(int first, int last) {
    return ~(Bit(first) - 1) & (Bit(last + 1) - 1);
}

// Both need a set that is not empty.
constexpr int LowestCell(TCellSet cells) {
    return std::countr_zero(cells);
}

constexpr int HighestCell(TCellSet cells) {
    return 63 - std::countl_zero(cells);
}

// std::popcount is a library call unless the program is built for a particular processor.
constexpr int CountCells(TCellSet cells) {
    cells -= cells >> 1 & 0x5555555555555555;
    cells = (cells & 0x3333333333333333) + (cells >> 2 & 0x3333333333333333);
    cells = (cells + (cells >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>(cells * 0x0101010101010101 >> 56);
}

constexpr TCellSet OnlyLowest(TCellSet cells) {
    return cells & -cells;
}

constexpr TCellSet WithoutLowest(TCellSet cells) {
    return cells & (cells - 1);
}

constexpr TCellSet Stepped(TCellSet cells, int step) {
    return step > 0 ? cells << step : cells >> -step;
}

constexpr TCellSet PlayableSet = CellRange(FirstCell, LastCell) & ~(Bit(14) | Bit(23) | Bit(32));
constexpr int LongestStep = 5;

// By step + LongestStep and cell: the cells in that direction, up to and including the first one off the board.
inline constexpr auto Rays = [] {
    std::array<std::array<TCellSet, LastCell + 1>, 2 * LongestStep + 1> rays{};
    for (const int step : {4, -4, 5, -5}) {
        for (const int from : PlayableCells) {
            for (int cell = from; IsPlayable(cell); cell += step) {
                rays[step + LongestStep][from] |= Bit(cell + step);
            }
        }
    }
    return rays;
}();

// The cell that stops a king sliding from `from`: a piece, or a cell off the board.
constexpr int FirstObstacle(int from, int step, TCellSet empty) {
    const TCellSet obstacles = Rays[step + LongestStep][from] & ~empty;
    return step > 0 ? LowestCell(obstacles) : HighestCell(obstacles);
}

// Has(pieces, FirstObstacle(...)), only cheaper.
constexpr bool FirstObstacleIsAmong(TCellSet pieces, int from, int step, TCellSet empty) {
    const TCellSet ray = Rays[step + LongestStep][from];
    const TCellSet obstacles = ray & ~empty;
    // Of two sets with no cell in common, the greater number holds the highest cell.
    return step > 0 ? (OnlyLowest(obstacles) & pieces) != 0 : (ray & pieces) > (obstacles & ~pieces);
}

struct TBitBoard {
    TCellSet White = 0;
    TCellSet Black = 0;
    TCellSet Kings = 0;  // Of both colours.

    explicit TBitBoard(const TBoardCells& board) {
        for (const int cell : PlayableCells) {
            const TCellCode code = board[cell];
            assert(IsPiece(code) || code == TCellCode::Empty);
            White |= BelongsTo(code, TSide::White) ? Bit(cell) : 0;
            Black |= BelongsTo(code, TSide::Black) ? Bit(cell) : 0;
            Kings |= IsKing(code) ? Bit(cell) : 0;
        }
    }

    TCellSet Pieces(TSide side) const { return side == TSide::White ? White : Black; }
    TCellSet& Pieces(TSide side) { return side == TSide::White ? White : Black; }
    TCellSet Empty() const { return PlayableSet ^ (White | Black); }
};
