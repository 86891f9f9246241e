// The move journal: the current game as a table with one row for each move number, and beside it the list of the games
// in a game file.
#pragma once

#include <QObject>

#include "kit/data/KitMemoryData.h"
#include "platform/data/DataSource.h"

inline constexpr int WhiteColor = 1;
inline constexpr int BlackColor = 2;

// A half-move as the board reports it.
struct THalfMove {
    QString Text{};
    QString Position{};  // Before the half-move, with the mover's digit.
    int MoveNum = 0;
    int Color = WhiteColor;
};

// A half-move's field is the one at this index plus its colour.
enum class THalfMoveField { Text = 0, Undone = 2, FromBook = 4, Position = 6, Mark = 8 };

class TdmMoves : public QObject {
    Q_OBJECT

public:
    TdmMoves();

    // In the current row of tblMoves.
    TField& Field(THalfMoveField field, int color) const { return *tblMoves.Fields()[int(field) + color]; }

    // These make the half-move's row the current one, and leave the half-move without a book flag.
    void AddHalfMove(const THalfMove& move);
    void SetUndone(const THalfMove& move, bool undone);
    // For the half-move that was written last.
    void MarkAsBookMove(int color, int mark);
    // Keeps only that many half-moves; what the board drops of its history is always the undone tail, or all of it.
    void TruncateUndoneMoves(int keptHalfMoves);

    kit::TKitMemoryData tblMoves;
    kit::TKitMemoryData tblLoadGame;
    TDataSource dsMoves{&tblMoves};
    TDataSource dsLoadGame{&tblLoadGame};

private:
    void EditRow(int moveNum);
    void WriteState(const THalfMove& move, bool undone);
    void tblMovesAfterPost();
};
