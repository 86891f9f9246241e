#include <gtest/gtest.h>

#include "engine/Evaluation.h"
#include "engine/Positions.h"

TEST(Evaluation, WeighsMaterialSquaresFlanksAndMobility) {
    const struct {
        const char* setup;
        TSide side;
        TMobility mobility;
        int value;
    } cases[] = {
        {"W: KA1  B: KH2", TSide::White, {}, 0},
        {"W: KA1  B: KH2", TSide::White, {7, 9, 7, 4}, 14 * 5},
        {"W: KA1, KC1  B: KH2", TSide::Black, {}, 2500},
        {"W: E3, D4  B: KH2", TSide::White, {}, 2 * 1013 + 7 * (20 + 22) - 2500},
        {"W: C3, D4  B: KH2", TSide::White, {}, 2 * 1013 + 7 * (18 + 22) - 2500 - 13 * 2},
        {"W: KA7  B: F6, E5", TSide::Black, {}, -(2 * 1013 + 7 * (18 + 22) - 2500 - 13 * 2)},
        {"W: B: H8", TSide::White, {}, -WinValue},
        {"W: A1  B:", TSide::Black, {}, WinValue},
    };
    for (const auto& c : cases) {
        const TPositionScan scan = ScanPosition(BoardOf(c.setup), c.side);
        const bool hasPieces = scan.Captures.FirstCell != 0;
        EXPECT_EQ(EvaluateLeaf(TFeatureSum(scan.Features), c.side, hasPieces, c.mobility), c.value) << c.setup;
    }
}
