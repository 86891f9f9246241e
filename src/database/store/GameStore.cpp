#include "database/store/GameStore.h"

#include "platform/sql/SqlStatement.h"

namespace {

std::optional<QString> EndOfGame(const TMoveRows& moves, const QString& finalPosition) {
    // A position that was only set up is kept nowhere else.
    if (moves.empty() || !(moves.back().White.IsMove() || moves.back().Black.IsMove()))
        return finalPosition;
    const TMoveRow& last = moves.back();
    return PositionAfterHalfMove(last.Black.IsMove() ? last.Black : last.White, finalPosition);
}

// Line breaks as the program's other stored texts have them.
QString WithCrLf(QString text) {
    return text.replace("\r\n", "\n").replace(u'\r', u'\n').replace("\n", "\r\n");
}

}  // namespace

qint64 AddGameToStore(TSqlConnection& connection, const TGameDetails& details, const TMoveRows& moves,
                      const QString& finalPosition, const TProgress& progress) {
    const bool dated = details.DateTime != 0;
    connection.Execute(
        "INSERT INTO GAME (WHITE_PLAYER, BLACK_PLAYER, TOURNAMENT, PLACE, CATEGORY_ID, DEBUT_ID, RESULT_ID, TOUR,"
        " DATE_TIME, YEAR, COMMENT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {details.WhitePlayer, details.BlackPlayer, details.Tournament, details.Place, details.CategoryID,
         details.DebutID, details.ResultID, details.Tour, dated ? details.DateTime : QVariant(),
         dated ? DateOf(details.DateTime).year() : QVariant(), WithCrLf(details.Comment)});
    const qint64 gameId = connection.LastInsertId();
    if (details.Page != 0 || details.Diagram != 0) {
        connection.Execute("INSERT INTO SOURCE_LIST (GAME_ID, SOURCE_ID, PAGE, DIAGRAM) VALUES (?, ?, ?, ?)",
                           {gameId, details.SourceID, details.Page, details.Diagram});
    }
    const QString addRow =
        QString("INSERT INTO GAME_MOVES (%1, GAME_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(MoveRowColumns);
    for (int done = 0; const TMoveRow& row : moves) {
        connection.Execute(addRow, MoveRowValues(row) << gameId);
        if (progress)
            progress(++done, int(moves.size()));
    }
    if (const std::optional<QString> end = EndOfGame(moves, finalPosition))
        connection.Execute("INSERT INTO GAME_END (GAME_ID, POSITION) VALUES (?, ?)", {gameId, *end});
    return gameId;
}

TStoredGame ReadStoredGame(TSqlConnection& connection, qint64 gameId, const TMoveRows& moves) {
    const QString end = connection.SelectValue("SELECT POSITION FROM GAME_END WHERE GAME_ID = ?", {gameId}).toString();
    if (moves.empty())
        return {{}, end, {}};
    TStoredGame game;
    const TMoveRow& first = moves.front();
    game.StartPosition = first.White.Position;
    // Until black has moved, the position is the game's end. Earlier versions kept it in white's empty half-move too,
    // under white's digit, and had no end for such a game.
    if (first.White.Text.contains("...")) {
        if (first.Black.IsMove())
            game.StartPosition = first.Black.Position;
        else
            game.StartPosition = end.isEmpty() ? first.White.Position.left(32) + '2' : end;
    }
    for (const TMoveRow& row : moves) {
        game.GameText += MoveEntryText(row);
        game.Positions << row.White.Position << row.Black.Position;
    }
    if (!moves.back().Black.IsMove())
        game.Positions.removeLast();
    game.Positions << end;
    return game;
}
