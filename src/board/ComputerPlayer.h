// The engine as the game sees it: one think or ponder at a time, stopped by the time control, and an answer that is
// handed over only while it is still waited for.
#pragma once

#include <functional>
#include <optional>

#include "board/TimeControl.h"
#include "engine/Engine.h"

class TComputerPlayer {
public:
    // `thinkEnded` is called on the engine's thread.
    explicit TComputerPlayer(std::function<void()> thinkEnded);

    const TEngine& Engine() const { return engine_; }
    TTimeControl& TimeControl() { return timeControl_; }
    const TTimeControl& TimeControl() const { return timeControl_; }
    void SetHashSize(int entries) { engine_.AllocHashTable(entries); }
    void ResetStatistics();

    // Both throw Exception when no thread can be started. A ponder that failed still counts as running, so that it is
    // not tried again in the same position.
    void Think(const TPosition& position);
    void Ponder(const TPosition& position);
    // True until the answer is taken or the think cancelled.
    bool Thinking() const { return request_.has_value(); }
    bool Pondering() const { return pondering_; }

    // Ends the think when its time is up.
    void Tick();
    // Ends the think now, and keeps its answer.
    void Hurry();
    // Ends the think or ponder, and drops the answer.
    void Cancel();
    // Nothing unless the think that is waited for has ended.
    std::optional<TMoveRecord> TakeAnswer();

private:
    std::function<void()> thinkEnded_;
    TTimeControl timeControl_;
    std::optional<TRequestNumber> request_;
    bool pondering_ = false;
    TGuarded<TThinkResult> answer_;
    TEngine engine_;  // Last, so that its thread is joined before anything that the thread uses is gone.
};
