// Times what a window does with a list of games, on a small and on a large database of this program's own making.
// Each step ends as a grid's does: with a page of rows and their looked-up names read, and the scroll bar's numbers.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/data/DataLink.h"
#include "platform/sql/SqlQuery.h"
#include "platform/sql/SqlTable.h"

namespace {

constexpr int RowsShown = 30;

constexpr const char* Schema = R"(
    CREATE TABLE DEBUT (ID INTEGER PRIMARY KEY, NAME VARCHAR(50));
    CREATE TABLE GAME (ID INTEGER PRIMARY KEY AUTOINCREMENT, WHITE_PLAYER VARCHAR(30), TOURNAMENT VARCHAR(50),
                       DEBUT_ID INTEGER, COMMENT TEXT);
    CREATE TABLE GAME_MOVES (ID INTEGER PRIMARY KEY, GAME_ID INTEGER, MOVE_NUM INTEGER, WHITE_POSITION VARCHAR(33));)";
constexpr const char* AddGames = R"(
    WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < ?)
    INSERT INTO GAME SELECT I, char(1040 + I * 7 % 32, 1072 + I * I % 31, 1072 + I % 29) || 'нецов А. В.',
                            'Первенство области, группа ' || (I * 7919 % 5000), I % 20, hex(zeroblob(40)) FROM N)";
constexpr const char* AddTheRest = R"(
    INSERT INTO DEBUT SELECT DISTINCT DEBUT_ID, 'Дебют ' || DEBUT_ID FROM GAME;
    WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 30)
    INSERT INTO GAME_MOVES SELECT NULL, ID, I, printf('%033d', iif(I = 1, 0, ID * 100 + I)) FROM GAME CROSS JOIN N;
    CREATE INDEX GAME_INDEX ON GAME_MOVES (GAME_ID, MOVE_NUM);
    CREATE INDEX POSITION_INDEX ON GAME_MOVES (WHITE_POSITION);)";
constexpr const char* FindPosition = R"(
    SELECT GAME.ID, WHITE_PLAYER, TOURNAMENT, NAME, MOVE_NUM
    FROM GAME_MOVES JOIN GAME ON GAME.ID = GAME_ID LEFT JOIN DEBUT ON DEBUT.ID = DEBUT_ID
    WHERE WHITE_POSITION = :BOARD)";

QString DatabaseWith(int games) {
    static const QTemporaryDir Folder;
    const QString fileName = Folder.filePath(QString::number(games));
    if (!QFile::exists(fileName)) {
        TSqlConnection db;
        db.Open(fileName, TSqlAccess::Create);
        TSqlTransaction transaction(db);
        db.ExecuteScript(Schema);
        db.Execute(AddGames, {games});
        db.ExecuteScript(AddTheRest);
        transaction.Commit();
    }
    return fileName;
}

class TPage : public TDataLink {
public:
    explicit TPage(TDataSet& dataSet) : source_(&dataSet) {
        SetBufferCount(RowsShown);
        SetDataSource(&source_);
        Paint();
    }
    ~TPage() override { SetDataSource(nullptr); }

    void Paint() const {
        for (int row = 0; row < RecordCount(); ++row) {
            const auto view = ViewRow(row);
            for (const TField* field : DataSet()->Fields())
                benchmark::DoNotOptimize(field->DisplayText());
        }
        benchmark::DoNotOptimize(DataSet()->RecNo() + DataSet()->RecordCount());
    }

private:
    TDataSource source_;
};

struct TTables {
    explicit TTables(int games) {
        Db.Open(DatabaseWith(games));
        Games.AddFields({{"ID", ftAutoInc},
                         {"WHITE_PLAYER", ftWideString},
                         {"TOURNAMENT", ftWideString},
                         {"DEBUT_ID", ftInteger},
                         {"COMMENT", ftMemo}});
        Games.AddLookupField({"DEBUT_NAME", ftWideString}, {"DEBUT_ID", &Debuts, "ID", "NAME"});
        Moves.SetIndexName("GAME_INDEX");
        Moves.SetMasterSource(&GameSource, "ID", "GAME_ID");
        Games.Open();
        Moves.Open();
    }

    TSqlConnection Db;
    TSqlTable Debuts{Db, "DEBUT"};
    TSqlTable Games{Db, "GAME"};
    TDataSource GameSource{&Games};
    TSqlTable Moves{Db, "GAME_MOVES"};
    TSqlQuery Search{Db, FindPosition};
};

void Search(TTables& tables, int position) {
    tables.Search.SetParam("BOARD", QString::asprintf("%033d", position));
    tables.Search.Open();
}

void Filter(TDataSet& games) {
    games.SetFilter("DEBUT_ID=7");
    games.SetFiltered(true);
}

template <typename TAction>
void OnPage(TDataSet& dataSet, TAction action) {
    const TPage page(dataSet);
    action();
    page.Paint();
}

// The time of each includes connecting and opening the tables.
const std::pair<const char*, void (*)(TTables&)> Cases[] = {
    {"Open", [](TTables&) {}},
    {"Locate", [](TTables& t) { t.Games.Locate("ID", 900); }},
    {"Append",
     [](TTables& t) {
         const TSqlTransaction undone(t.Db);
         t.Games.Append();
         t.Games.Post();
         t.Games.Close();
     }},
    {"ListOpen", [](TTables& t) { OnPage(t.Games, [] {}); }},
    {"ListEnd", [](TTables& t) { OnPage(t.Games, [&] { t.Games.Last(); }); }},
    {"ListFilter", [](TTables& t) { OnPage(t.Games, [&] { Filter(t.Games); }); }},
    {"ListSortByPlayer", [](TTables& t) { OnPage(t.Games, [&] { t.Games.SetIndexFieldNames("WHITE_PLAYER"); }); }},
    {"ListSortByTournament", [](TTables& t) { OnPage(t.Games, [&] { t.Games.SetIndexFieldNames("TOURNAMENT"); }); }},
    {"SearchRare", [](TTables& t) { Search(t, 90'002), OnPage(t.Search, [] {}); }},
    {"SearchStart", [](TTables& t) { Search(t, 0), OnPage(t.Search, [] {}); }},
    {"SearchStartEnd", [](TTables& t) { Search(t, 0), OnPage(t.Search, [&] { t.Search.Last(); }); }},
};

void Measure(benchmark::State& state, void (*action)(TTables&)) {
    const int games = int(state.range(0));
    DatabaseWith(games);
    for (auto _ : state) {
        TTables tables(games);
        action(tables);
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const auto& [name, action] : Cases)
        benchmark::RegisterBenchmark(name, Measure, action)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
