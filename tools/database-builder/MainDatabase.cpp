#include "database-builder/MainDatabase.h"

#include <QDir>

#include "database-builder/PlayedLine.h"
#include "database/store/OpeningBook.h"
#include "platform/core/Files.h"
#include "platform/sql/SqlConnection.h"

namespace {

int FindOrAddOpening(TSqlConnection& connection, const QString& name) {
    QVariant id = connection.SelectValue("SELECT ID FROM DEBUT WHERE NAME = ?", {name});
    if (!id.isValid())
        id = connection.SelectValue("INSERT INTO DEBUT (NAME) VALUES (?) RETURNING ID", {name});
    return id.toInt();
}

void AddBook(TSqlConnection& connection, const QString& book) {
    int debutId = 0;
    for (const QString& text : book.split('\n')) {
        const QString line = text.simplified();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            debutId = FindOrAddOpening(connection, line.mid(1).chopped(1));
        } else {
            TPlayedLine played;
            played.Play(line);
            AddLineToBook(connection, played.Rows(), debutId, played.PositionText());
        }
    }
}

}  // namespace

void BuildMainDatabase(TSqlConnection& connection, const QString& dataFolder) {
    const auto read = [&](const char* name) { return QString::fromUtf8(ReadFile(QDir(dataFolder).filePath(name))); };
    connection.ExecuteScript(read("schema.sql"));
    connection.ExecuteScript(read("lists.sql"));
    AddBook(connection, read("book.txt"));
}
