// One game: the position on the board, and the half-moves that lead to it or have been taken back from it. The
// position is always the start position with the first MadeCount() half-moves of the history made on it.
#pragma once

#include <optional>
#include <vector>

#include "engine/Board.h"
#include "engine/MoveRecord.h"
#include "engine/Notation.h"

struct THistoryRecord {
    TPosition Position;  // Before the half-move; its side is the mover.
    TMoveRecord Move;
    TMoveText Text;
};

// White's half-move of move n has the index 2n - 2, black's 2n - 1. So that this holds for a game that black begins,
// such a game opens with an empty half-move for white, which cannot be taken back.
using THistory = std::vector<THistoryRecord>;

constexpr int MoveNumberOf(int halfMoveIndex) {
    return halfMoveIndex / 2 + 1;
}

class TGame {
public:
    // From the initial position.
    TGame() = default;
    // From a position that was set up or loaded, even if it is the initial one.
    explicit TGame(const TPosition& start);

    const TPosition& Position() const { return position_; }
    // Nothing for a game from the initial position.
    const std::optional<TPosition>& StartPosition() const { return start_; }
    const THistory& History() const { return history_; }
    int MadeCount() const { return made_; }
    int MoveNumber() const { return MoveNumberOf(made_); }

    TMoveList LegalMoves() const;
    bool HasLegalMoves() const { return !LegalMoves().empty(); }

    // The half-moves that Undo and Redo would act on; null when there is none.
    const THistoryRecord* LastMade() const;
    const THistoryRecord* NextRecorded() const;

    // Writes a legal move into the history as the next one, for Redo to make. True when it replaces a different move,
    // whose continuation is then dropped.
    bool Record(const TMoveRecord& move);
    void Redo();
    void Undo();

private:
    TPosition position_{GetInitialBoard(), TSide::White};
    std::optional<TPosition> start_;
    THistory history_;
    int made_ = 0;
};

TPosition PositionAfter(TPosition position, const TMoveRecord& move);
