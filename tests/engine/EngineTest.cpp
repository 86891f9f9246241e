#include <future>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/MoveGen.h"
#include "engine/Positions.h"

using testing::Contains;

TEST(Engine, ReportsAThinkThatEndsByItself) {
    std::promise<TThinkResult> promise;
    TEngine engine;
    const TRequestNumber request = engine.StartThink(BoardOf("W: D6  B: A7"), TSide::White,
                                                     [&](const TThinkResult& result) { promise.set_value(result); });
    const TThinkResult result = promise.get_future().get();
    EXPECT_EQ(result.Request, request);
    EXPECT_EQ(result.BestMove, engine.ThinkState().BestMove);
    EXPECT_TRUE(engine.TakeIterationDone());
    EXPECT_FALSE(engine.TakeIterationDone());
    EXPECT_GT(engine.NodeCount(), 0u);

    engine.ResetStatistics();
    EXPECT_EQ(engine.NodeCount(), 0u);
    EXPECT_EQ(engine.ThinkState().BestScore, 0);
}

TEST(Engine, PondersOnlyWithASearchTable) {
    TEngine engine;
    engine.StartPonder(GetInitialBoard(), TSide::White);
    EXPECT_FALSE(engine.Pondering());

    engine.AllocHashTable(1024);
    engine.StartPonder(GetInitialBoard(), TSide::White);
    EXPECT_TRUE(engine.Pondering());
    engine.Stop();
    EXPECT_FALSE(engine.Pondering());
    EXPECT_EQ(engine.PonderTable().size(), 7u);
}

TEST(Engine, DestructionStopsAThinkInsideItsFirstIteration) {
    // The captures past the horizon alone come to many millions of lines.
    const TPosition melee = ParsePosition("222442424222424044222444422444442").value();
    TMoveRecord move;
    {
        TEngine engine;
        engine.StartThink(melee.Cells, melee.Side, [&](const TThinkResult& result) { move = result.BestMove; });
        while (engine.NodeCount() == 0) {
            std::this_thread::yield();
        }
    }
    EXPECT_THAT(GenLegalMoves(melee.Cells, melee.Side), Contains(move));
}

// Chiefly for the thread sanitizer: the owner reads everything while threads are started and cut short.
TEST(Engine, PlaysOnlyLegalMovesWheneverItIsInterrupted) {
    std::mt19937 random(1);
    TEngine engine;
    engine.AllocHashTable(1024);
    const auto watch = [&] {
        for (auto looks = random() % 300; looks > 0; --looks) {
            for (const TPonderRecord& record : engine.PonderTable()) {
                EXPECT_TRUE(record.Depth > 0 || record.Answer.IsEmpty());
            }
            EXPECT_LE(engine.ThinkState().SearchDepth, 32);
        }
    };

    TPosition position = ManyKings;
    for (int round = 0; round < 200; ++round) {
        const TMoveList replies = GenLegalMoves(position.Cells, position.Side);
        if (replies.empty()) {
            position = {GetInitialBoard(), TSide::White};
            continue;
        }
        engine.StartPonder(position.Cells, position.Side);
        watch();
        MakeMove(position.Cells, position.Side, replies[random() % replies.size()]);

        std::vector<TThinkResult> results;
        const TRequestNumber request = engine.StartThink(
            position.Cells, position.Side, [&](const TThinkResult& result) { results.push_back(result); });
        watch();
        engine.Stop();

        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].Request, request);
        if (const TMoveList legal = GenLegalMoves(position.Cells, position.Side); !legal.empty()) {
            ASSERT_THAT(legal, Contains(results[0].BestMove));
            MakeMove(position.Cells, position.Side, results[0].BestMove);
        }
    }
}
