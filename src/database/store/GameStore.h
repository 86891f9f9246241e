// Writes a game into the game store, and reads one back in the form in which the board loads it.
#pragma once

#include <QStringList>

#include "database/store/MoveRows.h"
#include "platform/core/DateTime.h"

class TSqlConnection;

// What the store keeps about a game beside its moves.
struct TGameDetails {
    QString WhitePlayer{};
    QString BlackPlayer{};
    QString Tournament{};
    QString Place{};
    int CategoryID = 1;
    int DebutID = 0;
    int ResultID = 4;  // 1 white won, 2 black won, 3 draw, 4 unknown.
    int Tour = 0;
    TDateTime DateTime = 0;  // The game's YEAR is taken from it. 0 is no date.
    QString Comment{};
    // The source is kept only with a page or a diagram.
    int SourceID = 1;
    int Page = 0;
    int Diagram = 0;
};

// The three arguments of the board's LoadGame.
struct TStoredGame {
    QString GameText;
    QString StartPosition;
    QStringList Positions;
};

// Returns the game's ID. The caller holds a transaction. `finalPosition` only tells apart last moves that share a text.
qint64 AddGameToStore(TSqlConnection& connection, const TGameDetails& details, const TMoveRows& moves,
                      const QString& finalPosition, const TProgress& progress = {});

// `moves` are the game's rows of GAME_MOVES.
TStoredGame ReadStoredGame(TSqlConnection& connection, qint64 gameId, const TMoveRows& moves);
