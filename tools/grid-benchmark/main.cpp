// Measures what it costs a data grid to scroll by a page and paint it, over tables of 100 and of 100,000 records, in
// memory and in SQLite. The cost must not depend on the size of the table: the limit is 1.5 times.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include "grid/DataGrid.h"
#include "kit/data/KitMemoryData.h"
#include "platform/data/DataSource.h"
#include "platform/sql/SqlConnection.h"
#include "platform/sql/SqlTable.h"
#include "platform/ui/Application.h"

namespace {

// Of equal length in every record, so that the pages of both tables hold the same amount of text.
QString PlayerName(int number) {
    return QString("Игрок %1").arg(number, 6, 10, QChar(u'0'));
}

void Fill(TDataSet& table, int records) {
    for (int number = 0; number < records; ++number) {
        table.Append();
        table.SetFieldValues("WHITE;BLACK;YEAR",
                             QVariantList{PlayerName(number), PlayerName(number + 1), 1900 + number % 100});
        table.Post();
    }
}

void ScrollAndPaint(benchmark::State& state, TDataSet& table) {
    TDataSource source(&table);
    grid::TDataGrid grid;
    grid.SetDataSource(&source);
    grid.SetAutoFitColWidths(true);
    grid.resize(800, 600);
    grid.show();

    QImage page(grid.viewport()->size(), QImage::Format_RGB32);
    table.SetRecNo(table.RecordCount() / 2);
    int distance = grid.VisibleDataRowCount();
    for (auto _ : state) {
        // On through the whole table and back, so that no cache can serve the large one better than it would in use.
        if (table.MoveBy(distance) != distance)
            distance = -distance;
        grid.viewport()->render(&page);
    }
    state.counters["rows"] = grid.VisibleDataRowCount();
}

void InMemory(benchmark::State& state) {
    kit::TKitMemoryData table;
    table.AddFields({{"WHITE", ftString, 30}, {"BLACK", ftString, 30}, {"YEAR", ftInteger}});
    table.Open();
    Fill(table, int(state.range()));
    ScrollAndPaint(state, table);
}

void InSqlite(benchmark::State& state) {
    const QTemporaryDir folder;
    TSqlConnection connection;
    connection.Open(folder.filePath("games.db"), TSqlAccess::Create);
    connection.ExecuteScript("CREATE TABLE GAME (WHITE VARCHAR(30), BLACK VARCHAR(30), YEAR INTEGER)");
    TSqlTable table(connection, "GAME");
    table.Open();
    TSqlTransaction transaction(connection);
    Fill(table, int(state.range()));
    transaction.Commit();
    ScrollAndPaint(state, table);
}

BENCHMARK(InMemory)->Arg(100)->Arg(100'000)->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK(InSqlite)->Arg(100)->Arg(100'000)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const TApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
