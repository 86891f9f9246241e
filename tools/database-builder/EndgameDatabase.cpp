#include "database-builder/EndgameDatabase.h"

#include <QStringList>

#include "platform/sql/SqlStatement.h"

void BuildEndgameDatabase(TSqlConnection& connection, int pieces, const std::vector<TSolvedPosition>& positions) {
    QStringList keys;
    for (int piece = 1; piece <= pieces; ++piece)
        keys << QString("KEY%1").arg(piece);
    connection.ExecuteScript("CREATE TABLE BOARD (" + keys.join(" INTEGER, ") +
                             " INTEGER, WHITE_NEXT BOOLEAN, RESULT_ID INTEGER, COUNT INTEGER)");
    // The positions come in the index's order, so it is quicker to keep the index than to sort for it afterwards.
    connection.ExecuteScript("CREATE UNIQUE INDEX BOARD_INDEX ON BOARD (" + keys.join(", ") + ", WHITE_NEXT)");

    TSqlStatement insert(connection, "INSERT INTO BOARD VALUES (" + QString("?, ").repeated(pieces) + "?, ?, ?)");
    QVariantList values;
    for (const TSolvedPosition& position : positions) {
        if (pieces < std::ssize(position.Keys) && position.Keys[pieces] != 0)
            continue;
        values.clear();
        for (int piece = 0; piece < pieces; ++piece)
            values << int(position.Keys[piece]);
        insert.Bind(values << int(position.WhiteNext) << position.Result << position.Count);
        insert.Execute();
    }
}
