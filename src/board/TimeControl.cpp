#include "board/TimeControl.h"

#include <algorithm>

#include "engine/Timing.h"

namespace {

constexpr std::int64_t TicksPerSecond = 1000 / TickMilliseconds;
constexpr std::int64_t TicksPerHour = 60 * 60 * TicksPerSecond;
// With less time per move than this, every move gets just that and the bank is not used.
constexpr int ShortestBankedSeconds = 10;

}  // namespace

TDateTime TClocks::Time(TSide side) const {
    const std::int64_t ticks = side == TSide::White ? whiteTicks_ : blackTicks_;
    return IncTime(0, static_cast<int>(ticks / TicksPerHour), 0, 0,
                   static_cast<int>(ticks % TicksPerHour) * TickMilliseconds);
}

void TTimeControl::SetTimeOnMove(int seconds) {
    timeOnMove_ = seconds;
    if (seconds < ShortestBankedSeconds) {
        EmptyBank();
    }
}

bool TTimeControl::Tick(bool iterationDone) {
    ++moveTicks_;
    // The time per move can be shortened below what the search has already used: it then stops at once.
    if (timeOnMove_ < ShortestBankedSeconds) {
        return moveTicks_ >= TicksPerMove() && EndMove(0);
    }
    // Once a third of the allowance is gone, a further iteration is unlikely to finish in what remains.
    const std::int64_t allowance = TicksPerMove() + timeBank_;
    if (iterationDone && allowance / moveTicks_ < 3) {
        return EndMove(std::max<std::int64_t>(allowance - moveTicks_, 0));
    }
    return moveTicks_ + TicksPerSecond >= allowance && EndMove(0);
}

std::int64_t TTimeControl::TicksPerMove() const {
    return TicksPerSecond * std::max(timeOnMove_, 1);
}

bool TTimeControl::EndMove(std::int64_t banked) {
    moveTicks_ = 0;
    timeBank_ = banked;
    return true;
}
