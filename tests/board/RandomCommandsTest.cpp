// Fires commands at the controller in any order and at any moment, and checks after each that it still holds a game.
#include <algorithm>
#include <iterator>
#include <random>

#include <gmock/gmock.h>

#include "board/GameFixture.h"
#include "engine/MoveGen.h"

namespace {

class RandomCommands : public TGameFixture, public testing::WithParamInterface<unsigned> {
protected:
    int Below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    int AnyCell() { return PlayableCells[Below(PlayableCells.size())]; }

    TPosition AnyPosition() {
        using enum TCellCode;
        if (Below(4) == 0) {
            return PositionOf(TwinCaptures);
        }
        TPosition position{GetEmptyBoard(), Below(2) ? TSide::White : TSide::Black};
        for (int pieces = Below(14); pieces > 0; --pieces) {
            position.Cells[AnyCell()] = std::array{WhiteMan, WhiteKing, BlackMan, BlackKing}[Below(4)];
        }
        return position;
    }

    void ClickAMove() {
        const TMoveList moves = board->Game().LegalMoves();
        if (!moves.empty()) {
            const TMoveRecord& move = moves[Below(moves.size())];
            board->Press(move.From());
            board->Release(move.To());
        }
    }

    void LoadAGame() {
        TGame game(AnyPosition());
        for (int length = Below(30); length > 0 && game.HasLegalMoves(); --length) {
            const TMoveList moves = game.LegalMoves();
            game.Record(moves[Below(moves.size())]);
            game.Redo();
        }
        std::string text;
        for (int i = 0; i < game.MadeCount(); ++i) {
            text += (i % 2 ? " " : "   " + std::to_string(MoveNumberOf(i)) + ". ") + game.History()[i].Text;
        }
        const TLoadedGame loaded = ResolveGame(text, *game.StartPosition());
        EXPECT_FALSE(loaded.Stop) << text;
        board->Load(loaded);
    }

    void AnyCommand() {
        using enum TBoardMode;
        const struct {
            int weight;
            std::function<void()> run;
        } commands[] = {
            {40, [this] { Wake(); }},
            {25, [this] { ClickAMove(); }},
            {12, [this] { board->Tick(); }},
            {15, [this] { board->CollectAnswer(); }},
            {12, [this] { board->MoveNow(); }},
            {8, [this] { board->MovePrev(); }},
            {8, [this] { board->MoveNext(); }},
            {2, [this] { board->MoveRepeat(); }},
            {3, [this] { board->Press(AnyCell()); }},
            {3, [this] { board->Release(AnyCell()); }},
            {6, [this] { board->SetGameMode(static_cast<TGameMode>(Below(4))); }},
            {3,
             [this] {
                 board->SetBoardMode(std::array{HumanToMove, ComputerToMove, TBoardMode::Setup, Stopped}[Below(4)]);
             }},
            {1, [this] { board->EditPosition([to = AnyPosition()](TPosition& position) { position = to; }); }},
            {3, [this] { board->Play(Below(3) == 0); }},
            {1, [this] { board->StopGame(); }},
            {1, [this] { LoadAGame(); }},
            {2, [this] { board->SetHashSize(Below(3)); }},
            {1, [this] { board->SetTimeOnMove(5 * Below(3)); }},
            {2, [this] { drawDelay = Below(2); }},
            {2, [this] { bookAnswer = Below(2) ? 0 : Below(12) - 2; }},
            {2, [this] { choice = Below(4) ? std::optional<std::size_t>(Below(2)) : std::nullopt; }},
        };
        int total = 0;
        for (const auto& command : commands) {
            total += command.weight;
        }
        int pick = Below(total);
        std::ranges::find_if(commands, [&](const auto& command) { return (pick -= command.weight) < 0; })->run();
    }

    // What an owner who sees only the events makes of the game.
    void SaveMove(const THistoryRecord& record, int moveNumber, bool prev, bool next) override {
        const std::size_t index = 2 * moveNumber - (record.Position.Side == TSide::White ? 2 : 1);
        ASSERT_EQ(index + (prev ? 1 : 0), journalMade);
        journal.resize(std::max(journal.size(), index + 1));
        journal[index] = record.Text;
        journalMade = prev ? index : index + 1;
        TGameFixture::SaveMove(record, moveNumber, prev, next);
    }

    void DoHistoryCut(int kept) override {
        journal.resize(kept);
        journalMade = kept;
    }

    void CheckGame() {
        const TGame& game = board->Game();
        std::vector line = {game.StartPosition().value_or(TPosition{GetInitialBoard(), TSide::White})};
        std::vector<TMoveText> texts;
        for (const THistoryRecord& record : game.History()) {
            if (record.Move.IsEmpty()) {
                ASSERT_TRUE(texts.empty() && line.front().Side == TSide::Black);
                line.front().Side = TSide::White;
            } else {
                ASSERT_THAT(GenLegalMoves(line.back().Cells, line.back().Side), testing::Contains(record.Move));
            }
            ASSERT_EQ(record.Position, line.back());
            line.push_back(PositionAfter(line.back(), record.Move));
            texts.push_back(record.Text);
        }
        if (board->BoardMode() == TBoardMode::Setup) {
            ASSERT_THAT(texts, testing::IsEmpty());
        } else {
            ASSERT_EQ(board->Position(), line.at(game.MadeCount()));
        }
        ASSERT_EQ(journal, texts);
        // A half-move that is being taken back is reported once its pieces are back.
        const auto made = static_cast<std::size_t>(game.MadeCount());
        ASSERT_TRUE(journalMade == made || (wait && journalMade == made + 1)) << journalMade << " " << made;
    }

    void CheckEngine() {
        const TComputerPlayer& computer = board->Computer();
        ASSERT_TRUE(!computer.Thinking() ||
                    (board->BoardMode() == TBoardMode::ComputerToMove && board->Game().HasLegalMoves()));
        ASSERT_TRUE(!computer.Engine().Pondering() || board->BoardMode() == TBoardMode::HumanToMove);
        ASSERT_TRUE(wait || board->ShownCells() == board->Position().Cells);
    }

    std::vector<TMoveText> journal;
    std::size_t journalMade = 0;

private:
    std::mt19937 random_{GetParam()};
};

TEST_P(RandomCommands, LeaveTheBoardEqualToItsHistory) {
    // Some commands come from inside an event, as they can while the owner shows a dialog.
    onEvent = [this](const std::string&) {
        if (Below(40) == 0) {
            AnyCommand();
        }
    };
    int whileThinking = 0;
    int whilePondering = 0;
    for (int step = 0; step < 10'000; ++step) {
        SCOPED_TRACE(step);
        whileThinking += board->Computer().Thinking();
        whilePondering += board->Computer().Pondering();
        if (Below(500) == 0) {
            Create();
            DoHistoryCut(0);
        }
        AnyCommand();
        ASSERT_NO_FATAL_FAILURE(CheckGame());
        ASSERT_NO_FATAL_FAILURE(CheckEngine());
    }
    EXPECT_THAT(log, testing::Not(testing::Contains("failure")));
    EXPECT_GT(whileThinking, 100);
    EXPECT_GT(whilePondering, 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomCommands, testing::Values(1U, 2U, 3U));

}  // namespace
