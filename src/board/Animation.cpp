#include "board/Animation.h"

#include <utility>

#include "engine/Notation.h"

TAnimationSteps MoveSteps(const TMoveRecord& move, int drawDelay) {
    TAnimationSteps steps;
    const std::vector<int> path = MoveToPath(move);
    const int stopDelay = move.Captured().size() > 1 ? 2 * drawDelay : drawDelay;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        steps.push_back({path[i], move.Entries().front().Old, stopDelay});
        steps.push_back({path[i], TCellCode::Empty, 0});
    }
    for (const TMoveEntry& entry : move.Entries()) {
        steps.push_back({entry.Cell, entry.New, 2 * drawDelay});
    }
    return steps;
}

TAnimationSteps UndoSteps(const TMoveRecord& move, int drawDelay) {
    TAnimationSteps steps;
    const auto entries = move.Entries();
    for (std::size_t i = entries.size(); i-- > 0;) {
        steps.push_back({entries[i].Cell, entries[i].Old, i == 0 ? drawDelay / 2 : drawDelay});
    }
    return steps;
}

TAnimation::TAnimation(const TBoardCells& before, TAnimationSteps steps) : shown_(before), steps_(std::move(steps)) {}

std::optional<int> TAnimation::Advance() {
    while (next_ < steps_.size()) {
        const TAnimationStep& step = steps_[next_++];
        shown_[step.Cell] = step.Code;
        if (step.WaitMilliseconds > 0) {
            return step.WaitMilliseconds;
        }
    }
    return std::nullopt;
}
