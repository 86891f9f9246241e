#include "engine/Engine.h"

#include <utility>

#include "engine/ThreadProcs.h"

TEngine::~TEngine() {
    Stop();
}

TRequestNumber TEngine::StartThink(const TBoardCells& board, TSide side, TThinkDone done) {
    Stop();
    shared_.SearchBoard = board;
    shared_.SearchSide = side;
    shared_.IterationDone = false;
    Start([this, request = ++lastRequest_, done = std::move(done)] {
        ThinkThreadProc(shared_);
        const TThinkState state = ThinkState();
        done({request, state.BestMove, state.OnlyMove});
    });
    return lastRequest_;
}

void TEngine::StartPonder(const TBoardCells& board, TSide side) {
    Stop();
    if (HashSize() == 0) {
        return;
    }
    shared_.PonderBoard = board;
    shared_.PonderSide = side;
    shared_.Pondering = true;
    Start([this] { PonderThreadProc(shared_); });
}

void TEngine::Stop() {
    shared_.StopFlag = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    shared_.Pondering = false;
}

void TEngine::ResetStatistics() {
    Stop();
    shared_.NodeCount = 0;
    shared_.Think.Update([](TThinkState& state) {
        state.SearchDepth = 0;
        state.BestScore = 0;
    });
}

void TEngine::Start(std::function<void()> threadProc) {
    shared_.StopFlag = false;
    try {
        thread_ = std::thread(std::move(threadProc));
    } catch (...) {
        Stop();  // Nothing runs, and the flags must say so.
        throw;
    }
}
