#include "board/GameController.h"

#include <iterator>
#include <utility>

#include <QScopedValueRollback>

#include "engine/Notation.h"
#include "platform/core/Exception.h"

using enum TBoardMode;

namespace {

bool IsPlaying(TBoardMode mode) {
    return mode == HumanToMove || mode == ComputerToMove;
}

TBoardMode ModeForTurn(TGameMode mode, TSide side) {
    const bool computer = mode == TGameMode::ComputerComputer ||
                          mode == (side == TSide::White ? TGameMode::HumanBlack : TGameMode::HumanWhite);
    return computer ? ComputerToMove : HumanToMove;
}

}  // namespace

TGameController::TGameController(TGameHost& host, std::function<void()> thinkEnded)
    : host_(host), computer_(std::move(thinkEnded)) {}

TCursorState TGameController::CursorState() const {
    if (boardMode_ == Setup || (boardMode_ == ComputerToMove && (animation_ || game_.HasLegalMoves()))) {
        return TCursorState::Busy;
    }
    if (boardMode_ != HumanToMove) {
        return TCursorState::Idle;
    }
    if (animation_) {
        return TCursorState::MoveReady;
    }
    if (selection_.PieceTaken()) {
        return TCursorState::PieceTaken;
    }
    return CanPieceMove(Position().Cells, hoverCell_, Position().Side) ? TCursorState::OverPiece : TCursorState::Idle;
}

void TGameController::SetHashSize(int entries) {
    Run([=, this] { computer_.SetHashSize(entries); });
}

void TGameController::SetGameMode(TGameMode mode) {
    Command([=, this] {
        gameMode_ = mode;
        if (boardMode_ == Setup) {
            return;
        }
        if (mode == TGameMode::HumanHuman) {
            ChangeBoardMode(HumanToMove);
        } else if (mode == TGameMode::ComputerComputer) {
            // Only a game under way goes on by itself: a fresh board waits for a click.
            if (resumable_) {
                GiveComputerTheTurn();
            } else {
                ChangeBoardMode(ComputerToMove);
            }
        }
    });
}

void TGameController::SetBoardMode(TBoardMode mode) {
    Command([=, this] {
        if (mode == ComputerToMove && boardMode_ != Setup) {
            GiveComputerTheTurn();
            return;
        }
        const bool endsLostGame = mode == Setup && inGameLoop_ && !game_.HasLegalMoves();
        ChangeBoardMode(mode);
        if (endsLostGame) {
            Notify([this] { host_.DoGameOver(); });
        }
    });
}

void TGameController::EditPosition(std::function<void(TPosition&)> edit) {
    Command([this, edit = std::move(edit)] {
        TPosition position = Position();
        edit(position);
        if (setup_) {
            setup_ = position;
        } else if (position != Position()) {
            ReplaceGame(TGame(position));
            resumable_ = true;  // A click plays on from the edited position.
        }
    });
}

void TGameController::Load(TLoadedGame game) {
    Command([this, game = std::move(game)] {
        gameMode_ = TGameMode::HumanHuman;
        boardMode_ = Setup;
        setup_ = game.Start;
        {
            // Every move is made and taken back, which is how the owner gets to know them.
            const QScopedValueRollback loading(loading_, true);
            ChangeBoardMode(HumanToMove);
            for (const TMoveRecord& move : game.Moves) {
                RecordAndMake(move);
                BoardChanged();
            }
            while (game_.LastMade()) {
                UndoLast();
                ReportTakeBack();
                BoardChanged();
            }
        }
        ContinueGame(false);
    });
}

void TGameController::Play(bool newGame) {
    Command([=, this] { ContinueGame(newGame); });
}

void TGameController::StopGame() {
    Command([this] {
        if (!replaying_) {
            ChangeBoardMode(Stopped);
        }
    });
}

void TGameController::MoveNow() {
    Command([this] {
        computer_.Hurry();
        Tick();
        computer_.TimeControl().EmptyBank();
    });
}

void TGameController::MoveNext() {
    Command([this] {
        const THistoryRecord* record = game_.NextRecorded();
        if (!record) {
            return;
        }
        Interrupt();
        currentMove_ = record->Move;
        Notify([&] { host_.SaveMove(*record, game_.MoveNumber(), false, true); });
        game_.Redo();
        Replay(record->Position.Cells, host_.AnimateMove(record->Move));
    });
}

void TGameController::MovePrev() {
    Command([this] {
        const THistoryRecord* record = game_.LastMade();
        if (!record) {
            return;
        }
        if (boardMode_ == Stopped) {
            resumable_ = true;  // The game plays on from where it is taken back to.
        }
        const TBoardCells before = Position().Cells;
        Interrupt();
        UndoLast();
        // The owner hears of the half-move once its pieces are back.
        Replay(before, host_.AnimateUndo(record->Move), [this] { ReportTakeBack(); });
    });
}

void TGameController::MoveRepeat() {
    Command([this] {
        const THistoryRecord* record = game_.LastMade();
        if (!record) {
            return;
        }
        const bool pausing = replaying_;
        Interrupt();
        replaying_ = pausing;
        TAnimationSteps steps = host_.AnimateUndo(record->Move);
        const TAnimationSteps again = host_.AnimateMove(record->Move);
        steps.insert(steps.end(), again.begin(), again.end());
        Animate(Position().Cells, std::move(steps), [this] {
            if (replaying_) {
                Wait(undoDelay_);
            } else if (boardMode_ == ComputerToMove) {
                GiveComputerTheTurn();
            }
            BoardChanged();
        });
    });
}

void TGameController::Hover(int cell) {
    if (std::exchange(hoverCell_, cell) != cell) {
        Notify([this] { host_.Refresh(); });
    }
}

void TGameController::Press(int cell) {
    Command([=, this] {
        if (boardMode_ == HumanToMove) {
            selection_.Press(Position(), cell);
        }
    });
}

void TGameController::Release(int cell) {
    Command([=, this] {
        if (setup_) {
            if (cell != 0) {
                setup_->Cells[cell] = setupBrush_.Click(setup_->Cells[cell]);
            }
            return;
        }
        if (!inGameLoop_ && !resumable_ && IsPlaying(boardMode_)) {
            // The click that starts the first game may be the one that makes its first move.
            const TMoveSelection selection = selection_;
            StartGame();
            if (boardMode_ == HumanToMove) {
                selection_ = selection;
            }
        }
        TryHumanMove(cell);
    });
}

void TGameController::Tick() {
    if (!IsPlaying(boardMode_)) {
        return;
    }
    // Nobody is charged for the time it takes to show a move.
    if (!animation_) {
        clocks_.Tick(Position().Side);
    }
    computer_.Tick();
    Notify([this] { host_.DoTimer(); });
}

void TGameController::Wake() {
    waiting_ = false;
    if (busy_) {
        return;  // A dialog is open in mid-operation; Settle asks again.
    }
    Run([this] {
        if (animation_) {
            AdvanceAnimation();
        } else if (std::exchange(replaying_, false)) {
            if (boardMode_ == ComputerToMove) {
                GiveComputerTheTurn();
            }
        } else if (ThinkWanted() && !computer_.Thinking()) {
            StartComputerMove();
        } else if (PonderWanted() && !computer_.Pondering()) {
            Notify([this] { computer_.Ponder(Position()); });
        }
    });
}

void TGameController::CollectAnswer() {
    Run([this] {
        if (const auto move = computer_.TakeAnswer()) {
            DoMove(*move, true);
        }
    });
}

void TGameController::Run(TOperation operation) {
    operations_.push_back(std::move(operation));
    if (busy_) {
        return;
    }
    const QScopedValueRollback busy(busy_, true);
    while (!operations_.empty()) {
        const TOperation next = std::move(operations_.front());
        operations_.pop_front();
        next();
        Settle();
    }
}

void TGameController::Command(TOperation command) {
    Run([this, command = std::move(command)] {
        FinishAnimation();
        command();
    });
}

// A failure of the owner's must not leave a move half made.
void TGameController::Notify(const TOperation& event) {
    try {
        event();
    } catch (...) {
        host_.ReportFailure(std::current_exception());
    }
}

void TGameController::Wait(int milliseconds) {
    waiting_ = true;
    host_.Wait(milliseconds);
}

// Brings the engine in line with the state. It is stopped at once but started only from Wake, as the owner changes the
// modes by several commands in a row.
void TGameController::Settle() {
    if ((computer_.Thinking() && !ThinkWanted()) || (computer_.Pondering() && !PonderWanted())) {
        computer_.Cancel();
    }
    const bool engineDue = (ThinkWanted() && !computer_.Thinking()) || (PonderWanted() && !computer_.Pondering());
    if (!waiting_ && (animation_ || replaying_ || engineDue)) {
        Wait(0);
    }
    Notify([this] { host_.Refresh(); });
}

bool TGameController::ThinkWanted() const {
    return inGameLoop_ && boardMode_ == ComputerToMove && !animation_ && !replaying_;
}

bool TGameController::PonderWanted() const {
    return inGameLoop_ && boardMode_ == HumanToMove && !animation_ && !replaying_ && !fromBook_ &&
           gameMode_ != TGameMode::HumanHuman && computer_.Engine().HashSize() != 0;
}

void TGameController::StartComputerMove() {
    const TMoveList moves = game_.LegalMoves();
    if (moves.empty()) {
        EndGame();
        return;
    }
    int numPosition = 0;
    Notify([&] { host_.DoSearchPosition(moves, numPosition); });
    fromBook_ = numPosition >= 1 && numPosition <= std::ssize(moves);
    if (fromBook_) {
        if (game_.MoveNumber() > 1) {
            computer_.TimeControl().BankWholeMove();
        }
        DoMove(moves[numPosition - 1], false);
        return;
    }
    try {
        computer_.Think(Position());
    } catch (const Exception&) {
        ChangeBoardMode(Stopped);
        host_.ReportFailure(std::current_exception());
    }
}

// A game that the board starts by itself is continued by the next start once it has ended; one that the owner plays
// is not, so after its end the computer's turn or a click begins a new game.
void TGameController::StartGame() {
    computer_.ResetStatistics();
    ContinueGame(!resumable_);
    resumable_ = true;
}

void TGameController::ContinueGame(bool newGame) {
    resumable_ = false;
    computer_.TimeControl().EmptyBank();
    if (newGame) {
        setup_.reset();
        ReplaceGame(TGame());
    }
    ChangeBoardMode(ModeForTurn(gameMode_, Position().Side));
    host_.StartClock();
    if (game_.HasLegalMoves()) {
        clocks_ = {};
        inGameLoop_ = true;
    }
}

void TGameController::ChangeBoardMode(TBoardMode mode) {
    if (mode != Setup && setup_) {
        ReplaceGame(TGame(*std::exchange(setup_, std::nullopt)));
    }
    boardMode_ = mode;
    if (mode != HumanToMove) {
        selection_.Clear();
    }
    if (!IsPlaying(mode)) {
        inGameLoop_ = false;
    }
    if (mode == Setup && !setup_) {
        setup_ = game_.Position();
        ReplaceGame(TGame());
    }
}

void TGameController::GiveComputerTheTurn() {
    ChangeBoardMode(ComputerToMove);
    if (!inGameLoop_ && !replaying_) {
        StartGame();
    }
}

// Against the computer the turn alternates whatever the colours, which is what lets the human change sides.
void TGameController::NextTurn() {
    if (gameMode_ == TGameMode::ComputerComputer) {
        return;
    }
    if (gameMode_ == TGameMode::HumanHuman || boardMode_ != HumanToMove) {
        ChangeBoardMode(HumanToMove);
    } else {
        GiveComputerTheTurn();
    }
}

// The owner tells who has lost from the board mode, so that is changed last.
void TGameController::EndGame() {
    Notify([this] { host_.Refresh(); });
    Notify([this] { host_.DoGameOver(); });
    ChangeBoardMode(Stopped);
}

// Drops whatever belongs to the position that is about to go.
void TGameController::Interrupt() {
    computer_.Cancel();
    selection_.Clear();
    replaying_ = false;
    waiting_ = false;
}

void TGameController::ReplaceGame(TGame game) {
    Interrupt();
    game_ = std::move(game);
    currentMove_ = {};
    fromBook_ = false;
    Notify([this] { host_.DoHistoryCut(0); });
    if (game_.MadeCount() > 0) {
        Notify([this] { host_.SaveMove(game_.History().front(), 1, false, false); });
    }
}

void TGameController::RecordAndMake(const TMoveRecord& move) {
    currentMove_ = move;
    if (game_.Record(move)) {
        Notify([this] { host_.DoHistoryCut(game_.MadeCount()); });
    }
    Notify([this] { host_.SaveMove(*game_.NextRecorded(), game_.MoveNumber(), false, false); });
    game_.Redo();
}

void TGameController::DoMove(const TMoveRecord& move, bool searched) {
    Interrupt();
    host_.StartClock();
    const TBoardCells before = Position().Cells;
    RecordAndMake(move);
    Animate(before, host_.AnimateMove(move), [=, this] {
        NextTurn();
        if (!game_.HasLegalMoves()) {
            EndGame();
            return;
        }
        BoardChanged();
        // When the computer plays itself, a move that it has searched for is reported twice.
        if (searched && boardMode_ == ComputerToMove) {
            BoardChanged();
        }
    });
}

void TGameController::TryHumanMove(int cell) {
    const TMoveList matches = selection_.Release(Position(), cell);
    std::optional<std::size_t> choice;
    if (matches.size() == 1) {
        choice = 0;
    } else if (matches.size() > 1) {
        Notify([&] { choice = host_.ChooseMove(matches); });
    }
    if (choice) {
        DoMove(matches.at(*choice), false);
    }
}

void TGameController::UndoLast() {
    game_.Undo();
    currentMove_ = game_.LastMade() ? game_.LastMade()->Move : game_.NextRecorded()->Move;
}

// Of the half-move that UndoLast took back: nothing can come between them but an animation.
void TGameController::ReportTakeBack() {
    const THistoryRecord& record = *game_.NextRecorded();
    Notify([&] { host_.SaveMove(record, game_.MoveNumber(), true, false); });
}

// Shows an undo or redo, then holds the computer back for long enough that another can follow.
void TGameController::Replay(const TBoardCells& before, TAnimationSteps steps, const TOperation& shown) {
    replaying_ = true;
    Animate(before, std::move(steps), [this, shown] {
        if (shown) {
            shown();
        }
        NextTurn();
        BoardChanged();
        Wait(undoDelay_);
    });
}

void TGameController::BoardChanged() {
    Notify([this] { host_.Refresh(); });
    Notify([this] { host_.DoBoardChange(); });
}

void TGameController::Animate(const TBoardCells& before, TAnimationSteps steps, TOperation then) {
    animation_.emplace(before, std::move(steps));
    afterAnimation_ = std::move(then);
    AdvanceAnimation();
}

void TGameController::AdvanceAnimation() {
    if (const auto wait = animation_->Advance()) {
        Wait(*wait);
    } else {
        FinishAnimation();
    }
}

void TGameController::FinishAnimation() {
    if (animation_) {
        animation_.reset();
        waiting_ = false;
        std::exchange(afterAnimation_, {})();
    }
}
