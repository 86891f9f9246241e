#include <gtest/gtest.h>

#include "board/TimeControl.h"

namespace {

int TicksUntilStop(TTimeControl& control, int iterationAt) {
    control.StartMove();
    int tick = 1;
    while (!control.Tick(tick == iterationAt) && tick < 10'000) {
        ++tick;
    }
    return tick;
}

TEST(TimeControl, StopsAtTheFirstIterationAfterAThirdOfTheAllowanceOrASecondBeforeItsEnd) {
    const struct {
        int seconds, bankedMoves, iterationAt, stopsAt, banked;
    } cases[] = {
        {0, 0, 0, 10, 0},     {1, 0, 5, 10, 0},       {9, 2, 80, 90, 0},     {10, 0, 0, 90, 0},
        {15, 0, 40, 140, 0},  {15, 0, 50, 140, 0},    {15, 0, 51, 51, 99},   {15, 0, 60, 60, 90},
        {15, 1, 100, 290, 0}, {15, 1, 101, 101, 199}, {15, 0, 140, 140, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s, iteration at " << c.iterationAt);
        TTimeControl control;
        control.SetTimeOnMove(c.seconds);
        for (int i = 0; i < c.bankedMoves; ++i) {
            control.BankWholeMove();
        }
        EXPECT_EQ(TicksUntilStop(control, c.iterationAt), c.stopsAt);
        EXPECT_EQ(control.TimeBank(), c.banked);
    }
}

TEST(TimeControl, AShorterTimeStopsASearchThatHasAlreadyUsedItUp) {
    const struct { int before, ticks, after; } cases[] = {{60, 300, 15}, {5, 30, 1}, {60, 300, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " s to " << c.after << " s after " << c.ticks << " ticks");
        TTimeControl control;
        control.SetTimeOnMove(c.before);
        control.StartMove();
        for (int tick = 0; tick < c.ticks; ++tick) {
            ASSERT_FALSE(control.Tick(false));
        }
        control.SetTimeOnMove(c.after);
        EXPECT_TRUE(control.Tick(false));
        EXPECT_EQ(control.TimeBank(), 0);
    }
}

TEST(TimeControl, OnlyAShortTimePerMoveEmptiesTheBank) {
    TTimeControl control;
    control.SetTimeOnMove(30);
    control.BankWholeMove();
    control.SetTimeOnMove(10);
    EXPECT_EQ(control.TimeBank(), 300);
    control.SetTimeOnMove(9);
    EXPECT_EQ(control.TimeBank(), 0);
}

TEST(Clocks, DoNotDrift) {
    TClocks clocks;
    for (int tick = 0; tick < 3 * 36'000; ++tick) {
        clocks.Tick(TSide::Black);
    }
    EXPECT_EQ(TimeOf(clocks.Time(TSide::Black)), QTime(3, 0));
    EXPECT_EQ(clocks.Time(TSide::White), 0);
}

}  // namespace
