// What a TGameController needs from whoever holds it: timers, a place to show the game, and an owner to tell.
#pragma once

#include <cstddef>
#include <exception>
#include <optional>

#include "board/Animation.h"
#include "board/Game.h"
#include "engine/MoveRecord.h"

class TGameHost {
public:
    virtual ~TGameHost() = default;

    // From now on, call Tick every TickMilliseconds.
    virtual void StartClock() = 0;
    // Call Wake once after this time, in place of any earlier request.
    virtual void Wait(int milliseconds) = 0;
    // Tell the user, once the controller has returned.
    virtual void ReportFailure(std::exception_ptr failure) = 0;

    virtual TAnimationSteps AnimateMove(const TMoveRecord& move) = 0;
    virtual TAnimationSteps AnimateUndo(const TMoveRecord& move) = 0;

    // The rest may throw, run a modal dialog or give the controller commands.

    // ShownCells or CursorState may have changed.
    virtual void Refresh() = 0;
    // Which of several captures the human means; nothing to cancel.
    virtual std::optional<std::size_t> ChooseMove(const TMoveList& matches) = 0;
    // A half-move is about to be made or made again (`next`), or has been taken back (`prev`).
    virtual void SaveMove(const THistoryRecord& record, int moveNumber, bool prev, bool next) = 0;
    virtual void DoHistoryCut(int keptHalfMoves) = 0;
    // May set `numPosition` to the number, from 1, of the move that the computer is to make without searching.
    virtual void DoSearchPosition(const TMoveList& legalMoves, int& numPosition) = 0;
    virtual void DoBoardChange() = 0;
    virtual void DoGameOver() = 0;
    virtual void DoTimer() = 0;
};
