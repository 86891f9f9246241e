// What the engine's thread and the board share. TEngine owns the one instance.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Board.h"
#include "engine/MoveRecord.h"

// A value that threads write and read whole.
template <class T>
class TGuarded {
public:
    T Load() const {
        const std::lock_guard lock(mutex_);
        return value_;
    }

    template <class TChange>
    void Update(TChange change) {
        const std::lock_guard lock(mutex_);
        change(value_);
    }

    void Store(T value) {
        Update([&value](T& stored) { stored = std::move(value); });
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};

// Where the running think, or else the last one, stands.
struct TThinkState {
    int SearchDepth = 0;  // Of the iteration under way.
    int BestScore = 0;    // Positive when white stands better.
    TMoveRecord BestMove;
    bool OnlyMove = false;  // There was a single legal move, so nothing was searched.
};

// One reply that the human can make, and the answer prepared for it.
struct TPonderRecord {
    TPosition Position;  // After the reply.
    TMoveRecord Reply;
    TMoveRecord Answer;  // Empty until a pass has searched the record, and when the reply wins the game.
    int Depth = 0;
    int Score = 0;
};

using TPonderTable = std::vector<TPonderRecord>;

struct TSharedVariables {
    // The threads' inputs, written only while no thread runs.
    TBoardCells SearchBoard = GetEmptyBoard();
    TSide SearchSide = TSide::White;
    TBoardCells PonderBoard = GetEmptyBoard();
    TSide PonderSide = TSide::White;

    std::atomic<bool> StopFlag = true;
    std::atomic<bool> IterationDone = false;
    std::atomic<bool> Pondering = false;
    std::atomic<int> HashSize = 0;
    std::atomic<std::uint64_t> NodeCount = 0;

    TGuarded<TThinkState> Think;
    TGuarded<TPonderTable> PonderTable;
};
