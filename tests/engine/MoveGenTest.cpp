#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/MoveGen.h"
#include "engine/Positions.h"
#include "engine/Squares.h"

using testing::ElementsAre;

TEST(MoveGen, FollowsTheRussianRules) {
    const struct {
        const char* rule;
        const char* setup;
        TSide side;
        std::vector<std::string> moves;
    } cases[] = {
        {"capturing is compulsory, also backwards", "W: E5  B: D4, H8", TSide::Black, {"d4:f6"}},
        {"the shorter capture may be chosen", "W: C3  B: B4, D4, F6", TSide::White, {"c3:e5:g7", "c3:a5"}},
        {"a man crowned on the way goes on as a king", "W: B6  B: C7, F6", TSide::White, {"b6:d8:g5", "b6:d8:h4"}},
        {"a king may land on any square", "W: KA1  B: E5", TSide::White, {"a1:f6", "a1:g7", "a1:h8"}},
        {"but must land where it can go on", "W: KA1  B: B2, E3", TSide::White, {"a1:d4:f2", "a1:d4:g1"}},
        {"one record for each landing between", "W: KA1  B: D4, G7", TSide::White, {"a1:e5:h8", "a1:e5:h8"}},
        {"a blocked side has no move", "W: A3  B: B4, C5", TSide::White, {}},
        {"nor has a side without pieces", "W: A3  B:", TSide::Black, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathTexts(GenLegalMoves(BoardOf(c.setup), c.side)), c.moves) << c.rule;
    }
}

TEST(MoveGen, ACaptureThatReturnsToItsStartIsMadeAndUnmade) {
    const TBoardCells before = BoardOf("W: A5  B: B4, D4, KB6, D6");
    TBoardCells board = before;
    TSide side = TSide::White;
    const TMoveRecord move = GenLegalMoves(board, side).at(0);

    MakeMove(board, side, move);
    EXPECT_EQ(BoardToSetupText(board), "W: A5  B:");
    EXPECT_EQ(side, TSide::Black);
    UnmakeMove(board, side, move);
    EXPECT_EQ(board, before);
    EXPECT_EQ(side, TSide::White);
}

TEST(MoveGen, LosesNoMoveInCrowdedSetUps) {
    const TPosition quiet = ParsePosition("222200000002220000020000000222201").value();
    EXPECT_EQ(GenLegalMoves(quiet.Cells, quiet.Side).size(), 68u);
    EXPECT_EQ(GenLegalMoves(ManyKings.Cells, ManyKings.Side).size(), 106u);

    const TPosition longest = ParsePosition("000323333000003333000003330000301").value();
    EXPECT_THAT(PathTexts(GenLegalMoves(longest.Cells, longest.Side)),
                testing::Contains("a7:c5:f8:h6:e3:c5:a3:c1:f4:d6:b8"));
}

TEST(MoveGen, TheCaptureTestGivesTheCellsToGenerateFrom) {
    const auto test = [](const char* setup) {
        const TCaptureTest result = MustCapture(BoardOf(setup), TSide::White);
        return std::tuple(result.HasCapture, CellName(result.FirstCell), CellName(result.CutCell));
    };
    EXPECT_EQ(test("W: A5, C3, G1  B: H8"), std::tuple(false, "a5", "g1"));
    EXPECT_EQ(test("W: A5, C3, E3  B: D4"), std::tuple(true, "a5", "c3"));
    EXPECT_EQ(test("W: B: D4"), std::tuple(false, "", ""));

    const TBoardCells board = BoardOf("W: A5, C3, E3  B: D4");
    EXPECT_THAT(PathTexts(GenCaptures(board, TSide::White, ParseCellName("e3"))), ElementsAre("e3:c5"));
    EXPECT_THAT(PathTexts(GenQuietMoves(board, TSide::White, 29, 29)), ElementsAre("c3-b4"));
}
