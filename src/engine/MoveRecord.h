// A move as the list of the cells that it changes, which is enough both to make it and to take it back.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Board.h"

struct TMoveEntry {
    std::uint8_t Cell = 0;
    TCellCode Old{};
    TCellCode New{};

    bool operator==(const TMoveEntry&) const = default;
};

// A piece on the edge cannot be jumped, which leaves 18 squares however the board is set up.
constexpr int MaxCaptured = 18;

class TMoveRecord {
public:
    // The empty half-move: it only passes the turn.
    TMoveRecord() = default;
    // `piece` leaves `from` and stands on `to` as `arrives`, which is a king when the move crowns it.
    TMoveRecord(int from, int to, TCellCode piece, TCellCode arrives);
    void AddCaptured(int cell, TCellCode piece);

    // The starting square, the final square, then the captured pieces in the order in which they are jumped.
    std::span<const TMoveEntry> Entries() const { return {entries_.data(), count_}; }
    std::span<const TMoveEntry> Captured() const { return Entries().subspan(IsEmpty() ? 0 : 2); }
    // Both are 0 for the empty half-move.
    int From() const { return entries_[0].Cell; }
    int To() const { return entries_[1].Cell; }
    bool IsEmpty() const { return count_ == 0; }
    bool IsCapture() const { return count_ > 2; }

    bool operator==(const TMoveRecord&) const = default;

private:
    std::uint8_t count_ = 0;
    std::array<TMoveEntry, 2 + MaxCaptured> entries_{};
};

// No fixed size will do: kings in a set-up position can have thousands of ways to capture.
using TMoveList = std::vector<TMoveRecord>;

// Both also pass the turn to the other side.
void MakeMove(TBoardCells& board, TSide& side, const TMoveRecord& move);
void UnmakeMove(TBoardCells& board, TSide& side, const TMoveRecord& move);
