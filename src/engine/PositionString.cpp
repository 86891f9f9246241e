#include "engine/PositionString.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array CodeOfDigit = {TCellCode::Empty, TCellCode::WhiteMan, TCellCode::WhiteKing, TCellCode::BlackMan,
                                    TCellCode::BlackKing};
constexpr std::string_view Digits = "01234";

char SideDigit(TSide side) {
    return side == TSide::White ? '1' : '2';
}

}  // namespace

TPositionString BoardToPosStr(const TBoardCells& board) {
    TPositionString text;
    text.reserve(PlayableCells.size() + 1);
    for (const int cell : PlayableCells) {
        if (const auto code = std::ranges::find(CodeOfDigit, board[cell]); code != CodeOfDigit.end()) {
            text += Digits[code - CodeOfDigit.begin()];
        }
    }
    return text;
}

void PosStrToBoard(std::string_view text, TBoardCells& board) {
    if (text.size() < PlayableCells.size()) {
        return;
    }
    board.fill(TCellCode::OffBoard);
    for (std::size_t i = 0; i < PlayableCells.size(); ++i) {
        const std::size_t digit = Digits.find(text[i]);
        board[PlayableCells[i]] = digit == Digits.npos ? TCellCode::Unrecognised : CodeOfDigit[digit];
    }
}

TPositionString PositionToText(const TBoardCells& board, TSide side) {
    return BoardToPosStr(board) + SideDigit(side);
}

std::optional<TPosition> ParsePosition(std::string_view text) {
    if (text.size() != PlayableCells.size() + 1 || text.find_first_not_of(Digits) != text.npos) {
        return std::nullopt;
    }
    for (const TSide side : {TSide::White, TSide::Black}) {
        if (text.back() == SideDigit(side)) {
            TPosition position{{}, side};
            PosStrToBoard(text, position.Cells);
            return position;
        }
    }
    return std::nullopt;
}
