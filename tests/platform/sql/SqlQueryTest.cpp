#include "platform/sql/Database.h"
#include "platform/sql/SqlQuery.h"

namespace {

using SqlQuery = TDatabaseTest;

TEST_F(SqlQuery, ServesAResultOfManyPagesInBothDirectionsWithoutALock) {
    AddManyGames(30'000);
    TSqlQuery query(db, R"(SELECT GAME.ID, NAME AS "GAME.NAME" FROM GAME JOIN MOVE ON GAME_ID = GAME.ID
                           WHERE YEAR = :YEAR ORDER BY GAME.ID DESC;)");
    query.SetParam("YEAR", 0);
    query.Open();
    query.SetParam("YEAR", 1);
    const TField& id = *query.FieldByName("ID");

    int expected = 30'000;
    for (; !query.Eof(); query.Next(), expected -= 10)
        ASSERT_EQ(id.AsInteger(), expected);
    for (; !query.Bof(); query.Prior())
        ASSERT_EQ(id.AsInteger(), expected += 10);
    EXPECT_EQ(expected, 30'000);
    EXPECT_TRUE(query.Locate("GAME.NAME", "G100", loCaseInsensitive));
    EXPECT_EQ(query.RecNo(), 2991);
    EXPECT_THROW(query.Edit(), EDatabaseError);

    TSqlConnection other;
    other.Open(fileName);
    other.Execute("DELETE FROM GAME WHERE ID = 11");
    query.SetFilter("ID<40");
    query.SetFiltered(true);
    EXPECT_EQ(Column(query, "ID"), "31,21,1");
}

TEST_F(SqlQuery, KeepsItsResultUntilItIsOpenedAgain) {
    TSqlQuery query(db, "SELECT MAX (ID) AS MAX_ID FROM GAME");
    const TField& maxId = query.AddField({"MAX_ID", ftInteger});
    query.Open();
    AddGames({"a"});
    query.First();
    EXPECT_TRUE(maxId.IsNull());
    query.Requery();
    EXPECT_EQ(maxId.AsInteger(), 1);

    query.Close();
    query.AddField({"MISSING", ftInteger});
    EXPECT_THROW(query.Open(), EDatabaseError);
}

}  // namespace
