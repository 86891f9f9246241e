#include <gmock/gmock.h>

#include "board/GameFixture.h"
#include "board/GameLoader.h"
#include "engine/MoveGen.h"

namespace {

std::string TextsOf(const TMoveList& moves) {
    std::string texts;
    for (const TMoveRecord& move : moves) {
        texts += (texts.empty() ? "" : " ") + MoveToText(move);
    }
    return texts;
}

TEST(GameLoader, ReadsTheLegalBeginningAndTellsWhereItEnds) {
    using enum TSide;
    const struct {
        const char* text;
        const char* moves;
        TSide first;
        std::optional<TLoadStop> stop;
    } cases[] = {
        {"", "", White, {}},
        {" 1. c3-d4 f6-e5   2. d4:f6 g7:e5  ", "c3-d4 f6-e5 d4:f6 g7:e5", White, {}},
        {" 1. c3-d4 f6-e5   2. d4:f6   ", "c3-d4 f6-e5 d4:f6", White, {}},
        {" 1.  ...  b6-a5   2. c3-d4   ", "b6-a5 c3-d4", Black, {}},
        {" 1.  ...  b6-a5   2. c3-c4 f6-e5  ", "b6-a5", Black, TLoadStop{2, White, "c3-c4"}},
        {" 1. c3-d4 f6-e5   2. a3-b4 g7-f6  ", "c3-d4 f6-e5", White, TLoadStop{2, White, "a3-b4"}},
        {" 1. c3-d4 c3-d4  ", "c3-d4", White, TLoadStop{1, Black, "c3-d4"}},
        {" 1. c3-d4 f6-g5   2.  ...  g5-h4  ", "c3-d4 f6-g5", White, TLoadStop{2, White, "..."}},
        {" 1. c3-d4         2. a3-b4  ", "c3-d4", White, TLoadStop{1, Black, ""}},
        {"1. c3", "", White, TLoadStop{1, White, "c3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TLoadedGame game = ResolveGame(c.text, Initial);
        EXPECT_EQ(TextsOf(game.Moves), c.moves);
        EXPECT_EQ(game.Start.Side, c.first);
        EXPECT_EQ(game.Stop, c.stop);
    }
}

TEST(GameLoader, TellsCapturesWithOneTextApartByWhatFollowsOrByTheStoredPositions) {
    const TPosition start = PositionOf(TwinCaptures);
    const TMoveList twins = GenLegalMoves(start.Cells, start.Side);
    ASSERT_EQ(TextsOf(twins), "e5:h2 e5:h2");

    EXPECT_EQ(ResolveGame("1. e5:h2", start).Moves, TMoveList{twins[0]});

    const TLoadedGame game = ResolveGame("1. e5:h2 b6-a5", start);
    EXPECT_FALSE(game.Stop);
    EXPECT_EQ(game.Moves.front(), twins[1]);

    for (const TMoveRecord& played : twins) {
        const TPosition after = PositionAfter(start, played);
        const std::vector guide = {TwinCaptures, PositionToText(after.Cells, after.Side)};
        EXPECT_EQ(ResolveGame("1. e5:h2", start, guide).Moves, TMoveList{played});
    }

    // A wrong guide loses no move.
    const TPosition wrong = PositionAfter(start, twins[0]);
    EXPECT_EQ(ResolveGame("1. e5:h2 b6-a5", start, {"", PositionToText(wrong.Cells, wrong.Side)}).Moves, game.Moves);
}

}  // namespace
