#include "engine/MoveRecord.h"

#include <cassert>

TMoveRecord::TMoveRecord(int from, int to, TCellCode piece, TCellCode arrives) : count_(2) {
    assert(IsPlayable(from) && IsPlayable(to));
    entries_[0] = {static_cast<std::uint8_t>(from), piece, TCellCode::Empty};
    entries_[1] = {static_cast<std::uint8_t>(to), TCellCode::Empty, arrives};
}

void TMoveRecord::AddCaptured(int cell, TCellCode piece) {
    assert(!IsEmpty() && IsPlayable(cell));
    entries_.at(count_) = {static_cast<std::uint8_t>(cell), piece, TCellCode::Empty};
    ++count_;
}

// The order of the entries matters when a capture ends on the square where it began.
void MakeMove(TBoardCells& board, TSide& side, const TMoveRecord& move) {
    for (const TMoveEntry& entry : move.Entries()) {
        board[entry.Cell] = entry.New;
    }
    side = Opponent(side);
}

void UnmakeMove(TBoardCells& board, TSide& side, const TMoveRecord& move) {
    const auto entries = move.Entries();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        board[entry->Cell] = entry->Old;
    }
    side = Opponent(side);
}
