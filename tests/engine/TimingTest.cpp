#include <gtest/gtest.h>

#include "engine/Timing.h"

TEST(IncTime, AddsWholeDaysAndWrapsBeforeDayZero) {
    EXPECT_DOUBLE_EQ(IncTime(1.0, 29, 59, 59, 1000), 2.25);
    EXPECT_DOUBLE_EQ(IncTime(0.25, -12, 0, 0, 0), 0.75);
}
