// Keeps both clocks and decides, tick by tick, when the computer must stop thinking. Time that it does not use is
// banked for later moves.
#pragma once

#include <cstdint>

#include "engine/Board.h"
#include "platform/core/DateTime.h"

constexpr int TickMilliseconds = 100;

class TClocks {
public:
    void Tick(TSide side) { ++(side == TSide::White ? whiteTicks_ : blackTicks_); }
    TDateTime Time(TSide side) const;

private:
    // Counted in ticks, as a sum of tenths in a date-time value would drift.
    std::int64_t whiteTicks_ = 0;
    std::int64_t blackTicks_ = 0;
};

class TTimeControl {
public:
    // In seconds; 0 plays as 1.
    int TimeOnMove() const { return timeOnMove_; }
    void SetTimeOnMove(int seconds);

    void StartMove() { moveTicks_ = 0; }
    // True when the search must stop now.
    bool Tick(bool iterationDone);

    // In ticks.
    std::int64_t TimeBank() const { return timeBank_; }
    // For a move that needed no search.
    void BankWholeMove() { timeBank_ += TicksPerMove(); }
    void EmptyBank() { timeBank_ = 0; }

private:
    std::int64_t TicksPerMove() const;
    bool EndMove(std::int64_t banked);

    int timeOnMove_ = 1;
    std::int64_t moveTicks_ = 0;
    std::int64_t timeBank_ = 0;
};
