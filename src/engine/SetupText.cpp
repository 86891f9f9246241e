#include "engine/SetupText.h"

#include "engine/Squares.h"

namespace {

std::string PieceName(int cell, bool king) {
    std::string name = CellName(cell);
    name[0] += 'A' - 'a';
    return king ? 'K' + name : name;
}

// Each side is listed from its own back rank forwards.
std::string PieceList(const TBoardCells& board, TSide side) {
    std::string list;
    for (std::size_t i = 0; i < PlayableCells.size(); ++i) {
        const int cell = side == TSide::White ? PlayableCells.rbegin()[i] : PlayableCells[i];
        if (BelongsTo(board[cell], side)) {
            list += list.empty() ? " " : ", ";
            list += PieceName(cell, IsKing(board[cell]));
        }
    }
    return list;
}

}  // namespace

TSetupText BoardToSetupText(const TBoardCells& board) {
    const std::string white = PieceList(board, TSide::White);
    return "W:" + white + (white.empty() ? " " : "  ") + "B:" + PieceList(board, TSide::Black);
}

TPositionString ParseSetupText(std::string_view text) {
    const std::size_t blackList = text.find("B:");
    TBoardCells board = GetEmptyBoard();
    for (const int cell : PlayableCells) {
        // The king comes second because "KA1" also contains the man's "A1".
        for (const bool king : {false, true}) {
            if (const std::size_t at = text.find(PieceName(cell, king)); at != text.npos) {
                const TSide side = blackList != text.npos && at < blackList ? TSide::White : TSide::Black;
                board[cell] = king ? KingOf(side) : ManOf(side);
            }
        }
    }
    return BoardToPosStr(board);
}
