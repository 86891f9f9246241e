// Makes the program's data files: morvandel-database-builder <folder of the texts> <output folder>.
#include <cstdio>
#include <functional>

#include <QDir>

#include "database-builder/EndgameDatabase.h"
#include "database-builder/MainDatabase.h"
#include "platform/sql/SqlConnection.h"

namespace {

// The file gets its name only when it is whole, so that a failed build cannot pass for a finished one.
void MakeFile(const QString& fileName, const std::function<void(TSqlConnection&)>& fill) {
    const QString unfinished = fileName + ".part";
    QFile::remove(unfinished);
    TSqlConnection connection;
    connection.Open(unfinished, TSqlAccess::Create);
    TSqlTransaction transaction(connection);
    fill(connection);
    transaction.Commit();
    connection.Close();
    QFile::remove(fileName);
    if (!QFile::rename(unfinished, fileName))
        throw EStreamError("Cannot make " + fileName);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("Usage: morvandel-database-builder <folder of the texts> <output folder>\n", stderr);
        return 2;
    }
    try {
        const QDir output(QFile::decodeName(argv[2]));
        output.mkpath(".");
        MakeFile(output.filePath("morvandel.mdb"),
                 [&](TSqlConnection& connection) { BuildMainDatabase(connection, QFile::decodeName(argv[1])); });
        const std::vector<TSolvedPosition> positions = SolveEndgames();
        for (const int pieces : {2, 3}) {
            MakeFile(output.filePath(QString("COUNT0%1.mdb").arg(pieces)),
                     [&](TSqlConnection& connection) { BuildEndgameDatabase(connection, pieces, positions); });
        }
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
