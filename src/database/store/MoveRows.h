// A game as the journal, the working copy and the game store all hold it: one row for each move number.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QVariant>

class TDataSet;

// The identifiers of the SCORE table; a higher one is a better mark.
enum TMark { BadMark = -2, WeakMark, UnclearMark, BookMark, GoodMark, ExcellentMark };

struct TSavedHalfMove {
    QString Text{};
    QString Position{};  // Before the half-move, with the mover's digit.
    int Mark = UnclearMark;
    bool FromBook = false;  // Only the journal knows this.

    // False for black's half of an unfinished row, and for the " ... " of a game that black begins.
    bool IsMove() const;
};

struct TMoveRow {
    int MoveNum = 0;
    TSavedHalfMove White{};
    TSavedHalfMove Black{};
};

using TMoveRows = std::vector<TMoveRow>;

// Tells how many rows are done, of how many. It may be called inside a transaction, so it may paint but must not let
// the event loop run.
using TProgress = std::function<void(int position, int max)>;

// All rows of the journal, TMP_MOVE or GAME_MOVES. The data set stays on its record.
TMoveRows ReadMoveRows(TDataSet& moves);

// The columns that TMP_MOVE and GAME_MOVES share, and a row's values in their order. A half-move that is no move has
// no position there, so that the position search does not take the " ... " of a game that black begins for a position
// with white to move.
inline constexpr const char* MoveRowColumns =
    "MOVE_NUM, WHITE_MOVE, BLACK_MOVE, WHITE_SCORE_ID, BLACK_SCORE_ID, WHITE_POSITION, BLACK_POSITION";
QVariantList MoveRowValues(const TMoveRow& row);

// The row in a game's text: " 1. c3-d4 d6-c5  ".
QString MoveEntryText(const TMoveRow& row);

// The position that the half-move produces; nothing unless it is legal. Two captures can share one text: then it is
// `expected` if that is one of their results, and else the first one's.
std::optional<QString> PositionAfterHalfMove(const TSavedHalfMove& move, const QString& expected);
