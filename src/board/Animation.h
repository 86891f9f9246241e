// Shows a move square by square. The game already holds the final position; the animation holds what is seen meanwhile.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/Board.h"
#include "engine/MoveRecord.h"

// Draws a code on a cell, then waits.
struct TAnimationStep {
    int Cell = 0;
    TCellCode Code = TCellCode::Empty;
    int WaitMilliseconds = 0;

    bool operator==(const TAnimationStep&) const = default;
};

using TAnimationSteps = std::vector<TAnimationStep>;

TAnimationSteps MoveSteps(const TMoveRecord& move, int drawDelay);
TAnimationSteps UndoSteps(const TMoveRecord& move, int drawDelay);

class TAnimation {
public:
    TAnimation(const TBoardCells& before, TAnimationSteps steps);

    const TBoardCells& Shown() const { return shown_; }
    // Draws up to the next wait and tells how long that is; nothing when the animation is over.
    std::optional<int> Advance();

private:
    TBoardCells shown_;
    TAnimationSteps steps_;
    std::size_t next_ = 0;
};
