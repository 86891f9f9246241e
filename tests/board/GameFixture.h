// A game controller whose time stands still until the test moves it on, with a log of what it tells its owner.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "board/GameController.h"
#include "engine/PositionString.h"
#include "engine/Squares.h"

inline const TPosition Initial{GetInitialBoard(), TSide::White};

// White's king has two captures from e5 to h2: the first takes b6 among others, the second leaves it.
inline const std::string TwinCaptures = "000000003000002033000003000000001";

inline TPosition PositionOf(const std::string& text) {
    return ParsePosition(text).value();
}

// From pieces such as {"c3", TCellCode::WhiteMan}.
inline TPosition PositionOf(std::initializer_list<std::pair<const char*, TCellCode>> pieces, TSide side) {
    TPosition position{GetEmptyBoard(), side};
    for (const auto& [name, piece] : pieces) {
        position.Cells[ParseCellName(name)] = piece;
    }
    return position;
}

class TGameFixture : public testing::Test, public TGameHost {
protected:
    using TLog = std::vector<std::string>;

    TGameFixture() { Create(); }

    void Create() {
        board.reset();
        wait.reset();
        board = std::make_unique<TGameController>(*this, [this] {
            const std::lock_guard lock(mutex_);
            thinkEnded_.notify_all();
            ended_ = true;
        });
    }

    // Lets the one wait that is under way pass.
    void Wake() {
        if (std::exchange(wait, std::nullopt)) {
            board->Wake();
        }
    }

    // Lets animations and pauses pass, until the board waits for the human or the engine.
    void Idle() {
        while (wait) {
            Wake();
        }
    }

    // Blocks until the think has ended, then delivers its answer.
    void AwaitAnswer() {
        while (board->Computer().Thinking()) {
            {
                std::unique_lock lock(mutex_);
                thinkEnded_.wait(lock, [this] { return std::exchange(ended_, false); });
            }
            board->CollectAnswer();
        }
    }

    void ComputerMoves() {
        Idle();
        ASSERT_TRUE(board->Computer().Thinking());
        board->MoveNow();
        AwaitAnswer();
    }

    void Drag(const char* from, const char* to) {
        board->Press(ParseCellName(from));
        board->Release(ParseCellName(to));
    }

    void Start(TGameMode mode) {
        board->SetGameMode(mode);
        board->Play(true);
        log.clear();
    }

    void Start(TGameMode mode, const TPosition& start) {
        board->SetBoardMode(TBoardMode::Setup);
        board->EditPosition([start](TPosition& position) { position = start; });
        board->SetGameMode(mode);
        board->Play(false);
        log.clear();
    }

    TLog TakeLog() { return std::exchange(log, {}); }

    void StartClock() override {}
    void Wait(int milliseconds) override { wait = milliseconds; }
    void ReportFailure(std::exception_ptr) override { Log("failure"); }
    TAnimationSteps AnimateMove(const TMoveRecord& move) override { return MoveSteps(move, drawDelay); }
    TAnimationSteps AnimateUndo(const TMoveRecord& move) override { return UndoSteps(move, drawDelay); }
    void Refresh() override {}
    std::optional<std::size_t> ChooseMove(const TMoveList& matches) override {
        Log("choose " + std::to_string(matches.size()));
        return choice;
    }
    void SaveMove(const THistoryRecord& record, int moveNumber, bool prev, bool next) override {
        Log((prev   ? "undo "
             : next ? "redo "
                    : "save ") +
            std::to_string(moveNumber) + (record.Position.Side == TSide::White ? "w " : "b ") + record.Text);
    }
    void DoHistoryCut(int kept) override { Log("cut " + std::to_string(kept)); }
    void DoSearchPosition(const TMoveList&, int& numPosition) override {
        numPosition = bookAnswer;
        Log("search");
    }
    void DoBoardChange() override { Log("change"); }
    void DoGameOver() override { Log("over in mode " + std::to_string(static_cast<int>(board->BoardMode()))); }
    void DoTimer() override { ++timerEvents; }

    TLog log;
    std::function<void(const std::string& event)> onEvent;
    std::optional<int> wait;
    std::optional<std::size_t> choice;
    int drawDelay = 0;
    int bookAnswer = 0;
    int timerEvents = 0;

private:
    void Log(const std::string& event) {
        log.push_back(event);
        if (onEvent) {
            onEvent(event);
        }
    }

    std::mutex mutex_;
    std::condition_variable thinkEnded_;
    bool ended_ = false;

protected:
    // Last, as its thread uses the members above.
    std::unique_ptr<TGameController> board;
};
