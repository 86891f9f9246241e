#include "engine/EndgameKey.h"

#include "engine/Squares.h"

namespace {

template <std::size_t Count>
std::array<TEndgameKey, Count> FirstKeys(const TBoardCells& board) {
    std::array<TEndgameKey, Count> keys{};
    std::size_t found = 0;
    for (const int cell : PlayableCells) {
        if (found < Count && IsPiece(board[cell])) {
            const int kind = (BelongsTo(board[cell], TSide::Black) ? 80 : 0) + (IsKing(board[cell]) ? 40 : 0);
            keys[found++] = static_cast<TEndgameKey>(CellToOrdinal(cell) + kind);
        }
    }
    return keys;
}

}  // namespace

std::array<TEndgameKey, 2> TwoPieceKey(const TBoardCells& board) {
    return FirstKeys<2>(board);
}

std::array<TEndgameKey, 3> ThreePieceKey(const TBoardCells& board) {
    return FirstKeys<3>(board);
}
