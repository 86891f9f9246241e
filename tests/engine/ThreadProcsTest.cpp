// The thread procedures are called directly here, so that every outcome is certain.
#include <gtest/gtest.h>

#include "engine/Evaluation.h"
#include "engine/MoveGen.h"
#include "engine/Positions.h"
#include "engine/ThreadProcs.h"

namespace {

class ThreadProcs : public testing::Test {
protected:
    TThinkState Think(const TPosition& position, bool stopped = false) {
        shared_.SearchBoard = position.Cells;
        shared_.SearchSide = position.Side;
        shared_.StopFlag = stopped;
        shared_.IterationDone = false;
        ThinkThreadProc(shared_);
        EXPECT_TRUE(shared_.StopFlag);
        return shared_.Think.Load();
    }

    TPonderTable Ponder(const TPosition& position, bool stopped = false) {
        shared_.PonderBoard = position.Cells;
        shared_.PonderSide = position.Side;
        shared_.StopFlag = stopped;
        shared_.HashSize = 1;
        PonderThreadProc(shared_);
        return shared_.PonderTable.Load();
    }

    TSharedVariables shared_;
    // The second iteration finds the win; the same position turned round for black.
    const TPosition whiteWins_{BoardOf("W: D6  B: A7"), TSide::White};
    const TPosition blackWins_{BoardOf("W: H2  B: E3"), TSide::Black};
};

TEST_F(ThreadProcs, PlaysAnOnlyMoveWithoutSearching) {
    const TThinkState state = Think({BoardOf("W: C3  B: D4, H8"), TSide::White});
    EXPECT_EQ(MoveToText(state.BestMove), "c3:e5");
    EXPECT_TRUE(state.OnlyMove);
    EXPECT_FALSE(shared_.IterationDone);
    EXPECT_EQ(shared_.NodeCount, 0u);
    EXPECT_FALSE(Think(whiteWins_).OnlyMove);
}

TEST_F(ThreadProcs, StopsAtAConfirmedWinWithTheEarlierIterationsResult) {
    const TThinkState white = Think(whiteWins_);
    EXPECT_EQ(white.BestScore, WinValue);
    EXPECT_EQ(white.SearchDepth, 3);
    EXPECT_TRUE(shared_.IterationDone);

    const TThinkState black = Think(blackWins_);
    EXPECT_EQ(black.BestScore, -WinValue);
    EXPECT_EQ(black.SearchDepth, 3);

    // The confirming iteration values this capture of the last man one higher.
    EXPECT_EQ(Think({BoardOf("W: A1, KC1  B: B2"), TSide::White}).BestScore, WinValue);
}

TEST_F(ThreadProcs, EndsByItselfAfterTheGreatestDepth) {
    // Both moves lose the last man, and a lost game is searched to the end.
    const TThinkState state = Think({BoardOf("W: C3  B: A5, E5"), TSide::White});
    EXPECT_EQ(state.SearchDepth, 32);
    EXPECT_EQ(state.BestScore, -(WinValue + 29));
}

TEST_F(ThreadProcs, AThinkStoppedAtOnceNeverLeavesThePreviousMove) {
    Think(whiteWins_);
    EXPECT_EQ(MoveToText(Think({GetInitialBoard(), TSide::Black}, true).BestMove), "b6-a5");
    EXPECT_FALSE(shared_.IterationDone);
    EXPECT_TRUE(Think({GetEmptyBoard(), TSide::White}).BestMove.IsEmpty());
}

TEST_F(ThreadProcs, PonderingAnswersEveryReplyAndCountsNoNodes) {
    const TPonderTable table = Ponder({BoardOf("W: C3  B: A5, E5"), TSide::White});
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(MoveToText(table[0].Reply) + ' ' + MoveToText(table[0].Answer), "c3-d4 e5:c3");
    EXPECT_EQ(MoveToText(table[1].Reply) + ' ' + MoveToText(table[1].Answer), "c3-b4 a5:c3");
    EXPECT_EQ(table[1].Depth, 31);
    EXPECT_EQ(table[1].Score, -(WinValue + 30));
    EXPECT_EQ(shared_.NodeCount, 0u);

    const TPonderTable winningReply = Ponder({BoardOf("W: C3  B: D4"), TSide::White});
    EXPECT_TRUE(winningReply.at(0).Answer.IsEmpty());
    EXPECT_TRUE(Ponder({GetEmptyBoard(), TSide::White}).empty());
    EXPECT_EQ(Ponder(ManyKings, true).size(), 106u);
}

TEST_F(ThreadProcs, AThinkStartsFromTheMatchingPonderRecord) {
    const TMoveList moves = GenLegalMoves(whiteWins_.Cells, whiteWins_.Side);
    const TPonderRecord searched{whiteWins_, {}, moves[1], 5, 77};
    const struct {
        const char* what;
        TPonderRecord record;
        int hashSize;
        bool used;
    } cases[] = {
        {"matching", searched, 1, true},
        {"table switched off", searched, 0, false},
        {"not searched yet", {whiteWins_, {}, {}, 0, 0}, 1, false},
        {"other side", {{whiteWins_.Cells, TSide::Black}, {}, moves[1], 5, 77}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shared_.PonderTable.Store({c.record});
        shared_.HashSize = c.hashSize;
        const TThinkState stopped = Think(whiteWins_, true);
        EXPECT_EQ(stopped.BestMove, moves[c.used ? 1 : 0]);
        EXPECT_EQ(stopped.BestScore == 77, c.used);
        EXPECT_EQ(Think(whiteWins_).SearchDepth, c.used ? 6 : 3);
    }
}

}  // namespace
