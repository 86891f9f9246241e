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

}  // namespace
