// Runs a game without any widget: alternates the turns, takes the human's clicks, sets the computer thinking, makes
// moves and takes them back. It never waits: what must happen later is asked of the host and comes back through Tick,
// Wake or CollectAnswer.
//
// Commands never overlap. One that is given during an animation first brings the animation to its end, and one that is
// given from inside an event is carried out when the operation that fired the event is complete.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "board/Animation.h"
#include "board/ComputerPlayer.h"
#include "board/Game.h"
#include "board/GameHost.h"
#include "board/GameLoader.h"
#include "board/Modes.h"
#include "board/Selection.h"
#include "board/TimeControl.h"

class TGameController {
public:
    // `thinkEnded` is called on the engine's thread, and must have CollectAnswer called on the controller's.
    TGameController(TGameHost& host, std::function<void()> thinkEnded);

    const TGame& Game() const { return game_; }
    // The game's own position, which in set-up mode is the one being edited.
    const TPosition& Position() const { return setup_ ? *setup_ : game_.Position(); }
    // What is to be drawn: it lags behind the position while a move is animated.
    const TBoardCells& ShownCells() const { return animation_ ? animation_->Shown() : Position().Cells; }
    const TMoveRecord& CurrentMove() const { return currentMove_; }
    const TComputerPlayer& Computer() const { return computer_; }
    const TClocks& Clocks() const { return clocks_; }
    TGameMode GameMode() const { return gameMode_; }
    TBoardMode BoardMode() const { return boardMode_; }
    TCursorState CursorState() const;
    bool Loading() const { return loading_; }
    // A move is being shown, or taken back; it is reported when its pieces are back.
    bool Animating() const { return animation_.has_value(); }

    int UndoDelay() const { return undoDelay_; }
    void SetUndoDelay(int milliseconds) { undoDelay_ = milliseconds; }
    void SetTimeOnMove(int seconds) { computer_.TimeControl().SetTimeOnMove(seconds); }
    void SetHashSize(int entries);

    void SetGameMode(TGameMode mode);
    void SetBoardMode(TBoardMode mode);
    // Outside set-up mode, an edit that changes the position begins a new history from it.
    void EditPosition(std::function<void(TPosition&)> edit);
    void Load(TLoadedGame game);
    void Play(bool newGame);
    void StopGame();
    void MoveNow();
    void MoveNext();
    void MovePrev();
    void MoveRepeat();

    // The mouse, by the cell under it: 0 when that is no dark square.
    void Hover(int cell);
    void Press(int cell);
    void Release(int cell);

    void Tick();
    void Wake();
    void CollectAnswer();

private:
    using TOperation = std::function<void()>;

    void Run(TOperation operation);
    void Command(TOperation command);
    void Notify(const TOperation& event);
    void Wait(int milliseconds);
    void Settle();

    bool ThinkWanted() const;
    bool PonderWanted() const;
    void StartComputerMove();
    void StartGame();
    void ContinueGame(bool newGame);
    void ChangeBoardMode(TBoardMode mode);
    void GiveComputerTheTurn();
    void NextTurn();
    void EndGame();

    void Interrupt();
    void ReplaceGame(TGame game);
    void RecordAndMake(const TMoveRecord& move);
    void DoMove(const TMoveRecord& move, bool searched);
    void TryHumanMove(int cell);
    void UndoLast();
    void ReportTakeBack();
    // `shown` runs when the animation is over.
    void Replay(const TBoardCells& before, TAnimationSteps steps, const TOperation& shown = {});
    void BoardChanged();

    void Animate(const TBoardCells& before, TAnimationSteps steps, TOperation then);
    void AdvanceAnimation();
    void FinishAnimation();

    TGameHost& host_;
    TGame game_;
    std::optional<TPosition> setup_;  // Present exactly in set-up mode.
    TMoveRecord currentMove_;
    TGameMode gameMode_ = TGameMode::HumanWhite;
    TBoardMode boardMode_ = TBoardMode::HumanToMove;
    TClocks clocks_;
    int undoDelay_ = 1000;

    TMoveSelection selection_;
    TSetupBrush setupBrush_;
    int hoverCell_ = 0;

    bool inGameLoop_ = false;  // The computer takes its turns.
    bool resumable_ = false;   // There is a game to continue.
    bool fromBook_ = false;    // The computer's last move was chosen by the owner.
    bool replaying_ = false;   // From an undo or redo to the end of the pause after it.
    bool loading_ = false;

    std::optional<TAnimation> animation_;
    TOperation afterAnimation_;
    bool waiting_ = false;  // A Wake is due.
    bool busy_ = false;
    std::deque<TOperation> operations_;

    TComputerPlayer computer_;
};
