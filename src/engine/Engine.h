// The computer player: owns the shared variables, and starts, stops and joins the one thread that thinks or ponders.
// All members are called from the owner's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <thread>

#include "engine/Board.h"
#include "engine/MoveRecord.h"
#include "engine/SharedVariables.h"

// Thinks are numbered from 1, so that the owner can drop an answer that it no longer waits for.
using TRequestNumber = std::uint64_t;

struct TThinkResult {
    TRequestNumber Request = 0;
    TMoveRecord BestMove;  // Legal however early the think was stopped; empty only when there is no legal move.
    bool OnlyMove = false;
};

class TEngine {
public:
    // Called on the think thread, once for every think, whatever ended it. It must not call the engine or wait for the
    // owner's thread: it posts the result there.
    using TThinkDone = std::function<void(const TThinkResult&)>;

    ~TEngine();

    // Both first stop whatever runs, and throw std::system_error when no thread can be started.
    // A think ends on Stop, or by itself: on a single legal move, a confirmed win or the greatest depth.
    TRequestNumber StartThink(const TBoardCells& board, TSide side, TThinkDone done);
    // `side` is the human, who is to move. Nothing is pondered while HashSize is 0.
    void StartPonder(const TBoardCells& board, TSide side);
    // Sets StopFlag and joins the thread, which takes microseconds. A think's callback has been called on return.
    void Stop();

    // The search stores nothing in a table, so none is allocated: a size other than 0 only switches pondering on.
    void AllocHashTable(int entries) { shared_.HashSize = entries; }
    int HashSize() const { return shared_.HashSize; }

    bool StopFlag() const { return shared_.StopFlag; }
    // True from StartPonder to Stop, even when the passes have run out before that.
    bool Pondering() const { return shared_.Pondering; }
    // Whether an iteration was completed since the last call.
    bool TakeIterationDone() { return shared_.IterationDone.exchange(false); }

    // The leaves evaluated by the running think, or else by the last one.
    std::uint64_t NodeCount() const { return shared_.NodeCount; }
    // Both are consistent copies.
    TThinkState ThinkState() const { return shared_.Think.Load(); }
    TPonderTable PonderTable() const { return shared_.PonderTable.Load(); }

    // For the start of a game: stops, and zeroes NodeCount, SearchDepth and BestScore.
    void ResetStatistics();

private:
    void Start(std::function<void()> threadProc);

    TSharedVariables shared_;
    TRequestNumber lastRequest_ = 0;
    std::thread thread_;
};
