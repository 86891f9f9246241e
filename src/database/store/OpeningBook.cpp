#include "database/store/OpeningBook.h"

#include "platform/sql/SqlStatement.h"

namespace {

qint64 FindOrAddPosition(TSqlConnection& connection, const QString& position) {
    const QVariant id = connection.SelectValue("SELECT ID FROM OPENING WHERE BOARD = ?", {position});
    if (id.isValid())
        return id.toLongLong();
    connection.Execute("INSERT INTO OPENING (BOARD) VALUES (?)", {position});
    return connection.LastInsertId();
}

void AddMove(TSqlConnection& connection, const TSavedHalfMove& move, const QString& after, int debutId) {
    const qint64 openingId = FindOrAddPosition(connection, move.Position);
    const QVariant id =
        connection.SelectValue("SELECT ID FROM BOARD WHERE OPENING_ID = ? AND BOARD = ?", {openingId, after});
    if (!id.isValid()) {
        connection.Execute(
            "INSERT INTO BOARD (OPENING_ID, BOARD, MOVE, SCORE_ID, COUNT, DEBUT_ID) VALUES (?, ?, ?, ?, 0, ?)",
            {openingId, after, move.Text, move.Mark, debutId});
    } else if (debutId != 0) {
        connection.Execute("UPDATE BOARD SET DEBUT_ID = 0 WHERE ID = ? AND DEBUT_ID NOT IN (0, ?)", {id, debutId});
    }
}

}  // namespace

void AddLineToBook(TSqlConnection& connection, const TMoveRows& line, int debutId, const QString& finalPosition,
                   const TProgress& progress) {
    std::vector<std::pair<const TMoveRow*, const TSavedHalfMove*>> moves;
    for (const TMoveRow& row : line) {
        for (const TSavedHalfMove* move : {&row.White, &row.Black}) {
            if (move->IsMove())
                moves.emplace_back(&row, move);
        }
    }
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const auto [row, move] = moves[i];
        const bool last = i + 1 == moves.size();
        const QString& expected = last ? finalPosition : moves[i + 1].second->Position;
        const std::optional<QString> after = PositionAfterHalfMove(*move, expected);
        if (!after || (!last && *after != expected)) {
            throw EDatabaseError(
                QString("Недопустимый ход %1. %2: вариант не записан").arg(row->MoveNum).arg(move->Text));
        }
        AddMove(connection, *move, *after, debutId);
        if (progress && (last || moves[i + 1].first != row))
            progress(int(row - line.data()) + 1, int(line.size()));
    }
}
