// Times the data module on a store of 1,000 and of 100,000 games of 30 moves, with five book moves for each game.
// Nothing may cost more than twice as much on the large one, and opening it at most 20 MB more memory.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QDir>
#include <QTemporaryDir>

#include "database-builder/PlayedLine.h"
#include "database/store/DMBoardFrm.h"
#include "database/store/MoveChoice.h"
#include "database/store/OpeningBook.h"
#include "engine/MoveGen.h"
#include "kit/data/KitMemoryData.h"

namespace {

constexpr int MovesInGame = 30;
constexpr int BookMovesPerGame = 5;
constexpr int BookDepth = 20;

TPlayedLine RandomLine(int halfMoves, std::mt19937& random) {
    for (;;) {
        TPlayedLine line;
        line.PlayAtRandom(halfMoves, random);
        if (std::ssize(line.Rows()) == (halfMoves + 1) / 2)
            return line;
    }
}

// The indexes of the moves are made afterwards, which is several times quicker.
void AddGames(TSqlConnection& db, int games, std::mt19937& random) {
    QString dropIndexes, createIndexes;
    for (TSqlStatement index(db,
                             "SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'GAME_MOVES'");
         index.Step();) {
        dropIndexes += "DROP INDEX " + index.Value(0).toString() + ';';
        createIndexes += index.Value(1).toString() + ';';
    }
    db.ExecuteScript(dropIndexes);
    for (int game = 0; game < games; ++game) {
        const TPlayedLine line = RandomLine(2 * MovesInGame, random);
        AddGameToStore(db, {.WhitePlayer = QString("Игрок %1").arg(random() % 5000), .DebutID = game % 10}, line.Rows(),
                       line.PositionText());
    }
    db.ExecuteScript(createIndexes);
}

QString FolderWith(int games) {
    static const QTemporaryDir Root;
    const QDir folder(Root.filePath(QString::number(games)));
    if (folder.exists())
        return folder.path();
    folder.mkpath(".");
    for (const char* name : {"morvandel.mdb", "COUNT02.mdb", "COUNT03.mdb"})
        QFile::copy(QDir(DATA_FILES_DIR).filePath(name), folder.filePath(name));
    TSqlConnection db;
    db.Open(folder.filePath("morvandel.mdb"));
    db.ExecuteScript("PRAGMA cache_size = -200000");
    TSqlTransaction transaction(db);
    std::mt19937 random(1);
    AddGames(db, games, random);
    while (db.SelectValue("SELECT max(ID) FROM BOARD").toInt() < BookMovesPerGame * games) {
        const TPlayedLine line = RandomLine(BookDepth, random);
        AddLineToBook(db, line.Rows(), 0, line.PositionText());
    }
    transaction.Commit();
    return folder.path();
}

struct TProgram {
    explicit TProgram(const benchmark::State& state) : dmBoard(FolderWith(int(state.range(0))), Journal) {
        if (!dmBoard.DatabaseOpen)
            throw EDatabaseError("The database did not open");
    }

    kit::TKitMemoryData Journal;
    TdmBoard dmBoard;
};

double HeapMegabytes() {
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void Open(benchmark::State& state) {
    FolderWith(int(state.range(0)));
    const double before = HeapMegabytes();
    for (auto _ : state) {
        const TProgram program(state);
        state.counters["MB"] = HeapMegabytes() - before;
    }
}

// With the stamp written to the disk; it is a new one each time, as an unchanged row would not be written.
void ChooseFromBook(benchmark::State& state) {
    TProgram program(state);
    const TPlayedLine start;
    QStringList positionList;
    for (const TMoveRecord& move : GenLegalMoves(start.Position().Cells, TSide::White)) {
        TPlayedLine line;
        line.Play(move);
        positionList << line.PositionText();
    }
    for (auto _ : state) {
        int chosen = 0;
        SearchPosition(program.dmBoard, start.PositionText(), positionList, chosen);
        program.dmBoard.qryMaxCount.Requery();
    }
}

void FindRarePosition(benchmark::State& state) {
    TProgram program(state);
    TSqlQuery& query = program.dmBoard.qryFindWhitePosition;
    QVariantList positions;
    for (TSqlStatement row(program.dmBoard.dbMorvandel,
                           "SELECT WHITE_POSITION FROM GAME_MOVES WHERE GAME_ID <= 1000 AND MOVE_NUM = 15");
         row.Step();) {
        positions << row.Value(0);
    }
    qsizetype next = 0;
    for (auto _ : state) {
        query.SetParam("BOARD", positions[next++ % positions.size()]);
        query.Requery();
        benchmark::DoNotOptimize(query.RecordCount());
    }
}

// To the store and the book, from the opening of the dialog to its closing.
void SaveGame(benchmark::State& state) {
    TProgram program(state);
    TDataSet& journal = program.Journal;
    const QStringList columns = QString(MoveRowColumns).split(", ");
    for (const QString& column : columns)
        journal.AddField({column, ftString});
    journal.Open();
    // Both stores save the very same games.
    std::mt19937 random(2);
    for (auto _ : state) {
        state.PauseTiming();
        const TPlayedLine line = RandomLine(2 * MovesInGame, random);
        program.Journal.EmptyTable();
        for (const TMoveRow& row : line.Rows()) {
            journal.Append();
            journal.SetFieldValues(columns.join(';'), MoveRowValues(row));
            journal.Post();
        }
        state.ResumeTiming();
        program.dmBoard.CopyMovesToTmpMove(0);
        program.dmBoard.SaveGame(true, true, {}, line.PositionText());
        program.dmBoard.EmptyTmpMove();
    }
}

void OnBothStores(benchmark::internal::Benchmark* measure) {
    measure->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(Open)->Apply(OnBothStores);
BENCHMARK(ChooseFromBook)->Apply(OnBothStores);
BENCHMARK(FindRarePosition)->Apply(OnBothStores);
// Few enough to leave the small store small.
BENCHMARK(SaveGame)->Apply(OnBothStores)->Iterations(20);

BENCHMARK_MAIN();
