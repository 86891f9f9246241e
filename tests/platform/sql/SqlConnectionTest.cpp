#include <functional>

#include <sqlite3.h>

#include <QDir>

#include "platform/core/Files.h"
#include "platform/sql/Database.h"
#include "platform/sql/SqlConnection.h"
#include "platform/sql/SqlTable.h"

namespace {

using SqlConnection = TDatabaseTest;

TEST_F(SqlConnection, CreatesNoFileAndTouchesNoForeignOne) {
    TSqlConnection other;
    EXPECT_THROW(other.Open(folder.filePath("missing.mdb")), EDatabaseError);
    EXPECT_THROW(other.Open(":memory:"), EDatabaseError);
    EXPECT_THROW(other.Open(""), EDatabaseError);

    const QByteArray rubbish(5000, 'x');
    ReplaceFile(folder.filePath("other.mdb"), rubbish);
    EXPECT_THROW(other.Open(folder.filePath("other.mdb")), EDatabaseError);
    EXPECT_FALSE(other.Connected());
    EXPECT_EQ(ReadFile(folder.filePath("other.mdb")), rubbish);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"other.mdb", "игры.mdb"}));
}

TEST_F(SqlConnection, BoundValuesComeBackAsTheyWent) {
    const QVariantList values{
        {}, QString(), "О'Нил'; DROP TABLE GAME; --", qint64(1) << 40, 0.1, QByteArray("\0\xFF", 2), QByteArray()};
    for (const QVariant& value : values) {
        const QVariant back = db.SelectValue("SELECT ?", {value});
        EXPECT_EQ(back.typeId(), value.typeId());
        EXPECT_EQ(back, value);
    }
}

TEST_F(SqlConnection, RollbackTakesTablesBackAndAnInnerOneOnlyItsOwnPart) {
    TSqlTable games(db, "GAME");
    games.Open();
    {
        TSqlTransaction outer(db);
        AddGames({"kept"});
        {
            const TSqlTransaction inner(db);
            AddGames({"undone"});
            games.Last();
            games.Append();
            games.SetFieldValues("NAME", "unposted");
        }
        EXPECT_EQ(games.FieldValues("NAME"), "kept");
        outer.Commit();
    }
    {
        const TSqlTransaction failed(db);
        games.Delete();
    }
    EXPECT_FALSE(db.InTransaction() || games.IsEmpty());
    EXPECT_EQ(Column(games, "NAME"), "kept");
    db.Close();
    EXPECT_FALSE(games.Active());
}

TEST_F(SqlConnection, PostThatCannotBeCommittedFailsAndCanBeTriedAgain) {
    AddGames({"old"});
    db.Execute("PRAGMA busy_timeout = 0");
    TSqlTable games(db, "GAME");
    games.Open();
    TSqlConnection reader;
    reader.Open(fileName, TSqlAccess::ReadOnly);
    EXPECT_THROW(reader.Execute("DELETE FROM GAME"), EDatabaseError);

    for (const auto begin : {&TDataSet::Edit, &TDataSet::Append}) {
        (games.*begin)();
        games.SetFieldValues("NAME", "new");
        // A reader's lock lets the change be made, but not committed.
        reader.ExecuteScript("BEGIN; SELECT * FROM GAME");
        EXPECT_THROW(games.Post(), EDatabaseError);
        EXPECT_TRUE(games.Editing());
        reader.Execute("COMMIT");
        games.Post();
    }
    EXPECT_EQ(reader.SelectValue("SELECT group_concat(NAME) FROM GAME"), "new,new");
}

TEST(SqlErrorText, EachFailureIsToldInThePlayersOwnWords) {
    const struct {
        int result;
        const char* text;
    } cases[] = {
        {SQLITE_BUSY, "База данных занята другой программой"},
        {SQLITE_LOCKED, "База данных занята другой программой"},
        {SQLITE_BUSY_SNAPSHOT, "База данных занята другой программой"},
        {SQLITE_READONLY, "База данных доступна только для чтения"},
        {SQLITE_READONLY_DBMOVED, "База данных доступна только для чтения"},
        {SQLITE_PERM, "Нет доступа к базе данных"},
        {SQLITE_FULL, "На диске нет места для базы данных"},
        {SQLITE_IOERR_WRITE, "Не удалось прочитать или записать файл базы данных"},
        {SQLITE_CANTOPEN, "Не удалось открыть файл базы данных"},
        {SQLITE_NOTADB, "Файл не является базой данных"},
        {SQLITE_CORRUPT, "Файл базы данных поврежден"},
        {SQLITE_CONSTRAINT_FOREIGNKEY, "Запись противоречит другим данным или заполнена не полностью"},
        {SQLITE_NOMEM, "Не хватает памяти для работы с базой данных"},
        {SQLITE_TOOBIG, "Данные слишком велики для базы данных"},
        {SQLITE_INTERRUPT, "Работа с базой данных прервана"},
        {SQLITE_ERROR, "Ошибка базы данных"},
        {SQLITE_MISMATCH, "Ошибка базы данных"},
    };
    for (const auto& [result, text] : cases)
        EXPECT_EQ(SqlErrorText(result), text) << sqlite3_errstr(result);
}

// SQLite's own English stays out of the message.
TEST_F(SqlConnection, AFailureIsToldInRussianOnly) {
    AddGames({"old"});
    db.Execute("PRAGMA busy_timeout = 0");
    TSqlConnection reader;
    reader.Open(fileName, TSqlAccess::ReadOnly);
    TSqlConnection other;
    other.Open(fileName);
    const auto message = [](const std::function<void()>& failure) {
        try {
            failure();
        } catch (const EDatabaseError& error) {
            return error.Message();
        }
        return QString("no failure");
    };

    EXPECT_EQ(message([&] { reader.Execute("DELETE FROM GAME"); }), "База данных доступна только для чтения");
    EXPECT_EQ(message([&] { db.Execute("INSERT INTO GAME (ID) VALUES (1)"); }),
              "Запись противоречит другим данным или заполнена не полностью");
    EXPECT_EQ(message([&] { db.Execute("SELECT * FROM MISSING"); }), "Ошибка базы данных");
    EXPECT_EQ(message([&] { TSqlConnection().Open(folder.filePath("missing.mdb")); }),
              "Не удалось открыть файл базы данных");

    other.Execute("BEGIN IMMEDIATE");
    EXPECT_EQ(message([&] { db.Execute("DELETE FROM GAME"); }), "База данных занята другой программой");
    other.Execute("ROLLBACK");

    db.Execute(QString("PRAGMA max_page_count = %1").arg(db.SelectValue("PRAGMA page_count").toInt()));
    EXPECT_EQ(message([&] { db.Execute("INSERT INTO GAME (NAME) VALUES (?)", {QByteArray(100000, 'x')}); }),
              "На диске нет места для базы данных");
}

}  // namespace
