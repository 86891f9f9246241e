// The database's part in a game: it offers the computer moves from the book and the endgame tables, and marks the book
// moves in the journal. Without an open database it does nothing.
#pragma once

#include <QObject>

#include "app/BoardSettings.h"
#include "app/ChildWindows.h"
#include "app/DMMovesFrm.h"
#include "app/MainActions.h"

class TdmBoard;

class TBookPlay : public QObject {
    Q_OBJECT

public:
    // `dmBoard` may be null. To be made after TBoardEvents, which writes the half-move that is marked here.
    TBookPlay(TdmBoard* dmBoard, TpvxBoard& board, TMainActions& actions, const TBoardSettings& settings,
              TdmMoves& dmMoves, TChildWindows& windows);

    void AfterMovePrev();

signals:
    // The opening of the book move just made; 0 and an empty name when another game begins.
    void OnOpening(int debutId, const QString& name);

private:
    void BoardSearchPosition(const QString& startBoard, const QStringList& positionList, int& numPosition);
    void MarkBookMove(const QString& move, const QString& position, int moveNum, int color, bool prev);
    void BoardHistoryCut(int keptHalfMoves);

    TdmBoard* dmBoard_;
    TMainActions& actions_;
    TdmMoves& dmMoves_;
    TChildWindows& windows_;
    QString reportedFailure_;
};
