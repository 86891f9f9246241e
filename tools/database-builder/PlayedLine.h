// Plays legal moves and writes them down as the journal does, each with the mark of a book move.
#pragma once

#include <random>

#include "database/store/MoveRows.h"
#include "engine/MoveRecord.h"

class TPlayedLine {
public:
    explicit TPlayedLine(const TPosition& start = {GetInitialBoard(), TSide::White});

    void Play(const TMoveRecord& move);
    // "c3-d4 d6-c5"; throws at a move that is not legal.
    void Play(const QString& moves);
    // Fewer when the game ends.
    void PlayAtRandom(int halfMoves, std::mt19937& random);

    const TMoveRows& Rows() const { return rows_; }
    const TPosition& Position() const { return position_; }
    QString PositionText() const;

private:
    TPosition position_;
    TMoveRows rows_;
};
