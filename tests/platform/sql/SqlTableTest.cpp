#include <sqlite3.h>

#include "platform/data/DataSource.h"
#include "platform/sql/Database.h"
#include "platform/sql/SqlTable.h"
#include "support/DataSetWalk.h"

namespace {

class SqlTable : public TDatabaseTest {
protected:
    TSqlTable games{db, "GAME"};
    TDataSource gameSource{&games};
    TSqlTable moves{db, "MOVE"};
};

TEST_F(SqlTable, BehavesLikeAPlainList) {
    db.Execute("CREATE TABLE WALK (ID INTEGER PRIMARY KEY AUTOINCREMENT, TAG INTEGER, RANK INTEGER)");
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const bool sorted = seed % 2 == 0;
        db.Execute("DELETE FROM WALK");
        TSqlTable table(db, "WALK");
        table.SetIndexFieldNames(sorted ? "RANK" : "");
        table.SetFilter("RANK>=3");
        table.Open();
        WalkAgainstModel(table, {.SortedByRank = sorted}, seed);
    }
}

TEST_F(SqlTable, SortsAndSearchesTextsInRussianWithoutRegardToCase) {
    AddGames({"яшин", "Жук", "ёж", "Ель", {}, "ЁЛКА", "ежов", "Abel", "100%", "жук", "Ária", "№1", "abc"});
    games.Open();
    games.SetIndexFieldNames("name");
    EXPECT_EQ(Column(games, "NAME"), ",100%,abc,Abel,Ária,ежов,Ель,ёж,ЁЛКА,Жук,жук,яшин,№1");

    const struct {
        QVariant name;
        TLocateOptions options;
        int id;
    } cases[] = {{"жук", {}, 10},
                 {"ЖУК", {}, 0},
                 {"жУК", loCaseInsensitive, 2},
                 {"Ё", loPartialKey, 6},
                 {"Ё", loPartialKey | loCaseInsensitive, 3},
                 {"%", loPartialKey, 0},
                 {{}, {}, 5}};
    for (const auto& c : cases) {
        games.Last();
        EXPECT_EQ(games.Locate("NAME", c.name, c.options), c.id != 0) << &c - cases;
        EXPECT_EQ(games.FieldValues("ID"), c.id != 0 ? c.id : 12) << &c - cases;
    }

    EXPECT_THROW(games.SetIndexFieldNames("NAME); DROP"), EDatabaseError);
    EXPECT_EQ(games.IndexFieldNames(), "name");
}

TEST_F(SqlTable, FilterIsComparisonsAndNothingElse) {
    AddGames({"a", "O'Neil", {}, "x AND y"});
    games.Open();
    games.SetFiltered(true);
    const std::pair<const char*, const char*> cases[] = {{"ID=2", "2"},           {"id > 1 and ID<>3", "2,4"},
                                                         {"NAME='O''Neil'", "2"}, {"NAME = 'x AND y'", "4"},
                                                         {"NAME=NULL", "3"},      {"ID<=1.5", "1"},
                                                         {"ID=-1", ""},           {"", "1,2,3,4"}};
    for (const auto& [filter, ids] : cases) {
        games.SetFilter(filter);
        EXPECT_EQ(Column(games, "ID"), ids) << filter;
    }
    for (const char* filter : {"ID=1 OR 1=1", "ID=1; DELETE FROM GAME", "ID=1 AND", "NOSUCH='NOSUCH'"}) {
        EXPECT_THROW(games.SetFilter(filter), EDatabaseError) << filter;
        EXPECT_EQ(Column(games, "ID"), "1,2,3,4") << filter;
    }
}

TEST_F(SqlTable, DetailFollowsItsMasterAndPostsBeforeItMoves) {
    AddGames({"a", "b"});
    db.Execute("INSERT INTO MOVE (GAME_ID, NUM) VALUES (1, 2), (2, 7), (1, 1)");
    moves.SetIndexName("MOVE_INDEX");
    moves.SetMasterSource(&gameSource, "ID", "GAME_ID");
    moves.Open();
    EXPECT_TRUE(moves.IsEmpty());
    EXPECT_THROW(moves.Append(), EDatabaseError);
    games.Open();
    EXPECT_EQ(Column(moves, "NUM"), "1,2");
    EXPECT_TRUE(moves.Seek({1, 1}));
    EXPECT_FALSE(moves.Seek({2, 7}));

    moves.Append();
    moves.SetFieldValues("NUM", 0);
    games.Next();
    EXPECT_EQ(Column(moves, "NUM"), "7");
    games.Delete();
    EXPECT_EQ(Column(moves, "NUM"), "0,1,2");
    EXPECT_EQ(db.SelectValue("SELECT count(*) FROM MOVE"), 3);

    TDataSource moveSource(&moves);
    EXPECT_THROW(games.SetMasterSource(&moveSource, "GAME_ID", "ID"), EDatabaseError);
}

TEST_F(SqlTable, PostShowsWhatTheDatabaseFilledInAndCutsNoText) {
    games.Open();
    games.Append();
    EXPECT_THROW(games.SetFieldValues("NAME", "одиннадцать"), EDatabaseError);
    games.SetFieldValues("NAME", "двенадцать");
    games.Post();
    EXPECT_EQ(games.FieldValues("ID;YEAR"), QVariant(QVariantList{1, 1900}));

    AddGames({"next"});
    games.Edit();
    games.SetFieldValues("ID", 50);
    games.Post();
    EXPECT_EQ(games.FieldValues("NAME"), "двенадцать");
}

TEST_F(SqlTable, LivesWithAnotherProgramsChanges) {
    AddGames({"a", "b", "c", "d"});
    games.Open();
    games.Next();
    TSqlConnection other;
    other.Open(fileName);

    games.Edit();
    games.SetFieldValues("NAME", "mine");
    other.Execute("UPDATE GAME SET YEAR = 2000");
    games.Post();
    EXPECT_EQ(games.FieldValues("NAME;YEAR"), QVariant(QVariantList{"mine", 2000}));

    other.Execute("DELETE FROM GAME WHERE NAME = 'c'");
    games.Next();
    EXPECT_EQ(games.FieldValues("NAME"), "d");
    games.Edit();
    games.SetFieldValues("NAME", "lost");
    other.Execute("DELETE FROM GAME WHERE NAME = 'd'");
    EXPECT_THROW(games.Post(), ERecordDeleted);
    games.Cancel();
    EXPECT_EQ(Column(games, "NAME"), "a,mine");
}

// Counts the instructions that SQLite carries out on the connections opened from now on.
class TWorkMeter {
public:
    TWorkMeter() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Attach)); }
    ~TWorkMeter() { sqlite3_reset_auto_extension(); }

    static inline int Instructions = 0;

private:
    static int Attach(sqlite3* handle, char** /*error*/, const void* /*api*/) {
        sqlite3_progress_handler(
            handle, 1, [](void*) { return ++Instructions, 0; }, nullptr);
        return SQLITE_OK;
    }
};

TEST_F(SqlTable, OpenLocateEditAndAppendDoNotGrowWithTheTable) {
    constexpr int GameCount = 20'000;
    AddManyGames(GameCount);
    const TWorkMeter meter;
    db.Open(fileName);
    TSqlTable allMoves(db, "MOVE");
    allMoves.SetIndexName("MOVE_INDEX");
    allMoves.AddField({"GAME_ID", ftInteger});
    allMoves.AddLookupField({"NAME", ftString}, {"GAME_ID", &games, "ID", "NAME"});
    moves.SetMasterSource(&gameSource, "ID", "GAME_ID");
    allMoves.Open();
    moves.Open();

    EXPECT_TRUE(allMoves.Seek({GameCount - 5}));
    EXPECT_EQ(allMoves.FieldValues("NAME"), "g19995");
    EXPECT_TRUE(games.Locate("ID", "15000"));
    games.Edit();
    games.SetFieldValues("NAME", "changed");
    games.Append();
    games.SetFieldValues("NAME", "new");
    games.Post();
    moves.Append();
    moves.Post();
    EXPECT_EQ(moves.FieldValues("GAME_ID"), GameCount + 1);
    EXPECT_GT(meter.Instructions, 0);
    EXPECT_LT(meter.Instructions, GameCount / 4);
}

}  // namespace
