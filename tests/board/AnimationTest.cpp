#include <gmock/gmock.h>

#include "board/Animation.h"
#include "board/GameFixture.h"
#include "engine/MoveGen.h"

namespace {

using enum TCellCode;

TAnimationStep Step(const char* square, TCellCode code, int wait) {
    return {ParseCellName(square), code, wait};
}

TMoveRecord FirstMove(const TPosition& position) {
    return GenLegalMoves(position.Cells, position.Side).front();
}

TEST(Animation, ALongCaptureStopsOnEachLandingThenSetsItsEntries) {
    const TMoveRecord move =
        FirstMove(PositionOf({{"a1", WhiteMan}, {"b2", BlackMan}, {"d4", BlackMan}, {"f4", BlackKing}}, TSide::White));
    EXPECT_EQ(MoveSteps(move, 100),
              (TAnimationSteps{Step("a1", WhiteMan, 200), Step("a1", Empty, 0), Step("c3", WhiteMan, 200),
                               Step("c3", Empty, 0), Step("e5", WhiteMan, 200), Step("e5", Empty, 0),
                               Step("a1", Empty, 200), Step("g3", WhiteMan, 200), Step("b2", Empty, 200),
                               Step("d4", Empty, 200), Step("f4", Empty, 200)}));
    EXPECT_EQ(UndoSteps(move, 100),
              (TAnimationSteps{Step("f4", BlackKing, 100), Step("d4", BlackMan, 100), Step("b2", BlackMan, 100),
                               Step("g3", Empty, 100), Step("a1", WhiteMan, 50)}));
}

TEST(Animation, OnlyACaptureOfTwoOrMorePiecesStopsTwiceAsLong) {
    // A single capture stops on its landing square too, before the captured piece goes.
    const TMoveRecord single = FirstMove(PositionOf({{"a1", WhiteMan}, {"b2", BlackMan}}, TSide::White));
    EXPECT_EQ(MoveSteps(single, 100),
              (TAnimationSteps{Step("a1", WhiteMan, 100), Step("a1", Empty, 0), Step("c3", WhiteMan, 100),
                               Step("c3", Empty, 0), Step("a1", Empty, 200), Step("c3", WhiteMan, 200),
                               Step("b2", Empty, 200)}));
    const TMoveRecord twice =
        FirstMove(PositionOf({{"a1", WhiteMan}, {"b2", BlackMan}, {"d4", BlackMan}}, TSide::White));
    EXPECT_EQ(MoveSteps(twice, 100),
              (TAnimationSteps{Step("a1", WhiteMan, 200), Step("a1", Empty, 0), Step("c3", WhiteMan, 200),
                               Step("c3", Empty, 0), Step("a1", Empty, 200), Step("e5", WhiteMan, 200),
                               Step("b2", Empty, 200), Step("d4", Empty, 200)}));
}

TEST(Animation, AManIsCrownedOnArrival) {
    EXPECT_EQ(MoveSteps(FirstMove(PositionOf({{"a7", WhiteMan}}, TSide::White)), 100),
              (TAnimationSteps{Step("a7", WhiteMan, 100), Step("a7", Empty, 0), Step("a7", Empty, 200),
                               Step("b8", WhiteKing, 200)}));
}

}  // namespace
