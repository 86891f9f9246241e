// Times the real game list and position search over 1,000 and 100,000 games of 30 moves, from the user's command until
// the window is painted. With 100,000 games the limits are 0.2 s for each step in the list and 0.5 s for the search.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>

#include "database/dialogs/FindPositionFrm.h"
#include "database/dialogs/GameListFrm.h"
#include "database/store/DMBoardFrm.h"
#include "kit/data/KitMemoryData.h"
#include "platform/ui/Application.h"

namespace {

constexpr const char* StartPosition = "333333333333000000001111111111111";

constexpr const char* AddGames = R"(
    WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < ?)
    INSERT INTO GAME (WHITE_PLAYER, BLACK_PLAYER, TOURNAMENT, PLACE, TOUR, DATE_TIME, YEAR, DEBUT_ID, CATEGORY_ID, RESULT_ID)
    SELECT char(1040 + I * 7 % 32, 1072 + I * I % 31, 1072 + I % 29) || 'нецов А. В.',
           char(1040 + I * 5 % 32, 1072 + I % 31, 1072 + I * I % 29) || 'ренко С. М.',
           'Первенство области, группа ' || (I * 7919 % 5000), 'Тверь', I % 9, 38346, 2004, I % 5, 1, 1 + I % 4 FROM N)";
constexpr const char* AddMoves = R"(
    WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 30)
    INSERT INTO GAME_MOVES (GAME_ID, MOVE_NUM, WHITE_MOVE, BLACK_MOVE, WHITE_POSITION, BLACK_POSITION)
    SELECT ID, I, 'c3-d4', 'd6-c5', iif(I = 1, ?, printf('%032d1', ID * 100 + I)), printf('%032d2', ID * 100 + I)
    FROM GAME CROSS JOIN N)";

QString FolderWith(int games) {
    static const QTemporaryDir Root;
    const QDir folder(Root.filePath(QString::number(games)));
    if (!folder.exists()) {
        folder.mkpath(".");
        QFile::copy(DATA_FILES_DIR "/morvandel.mdb", folder.filePath("morvandel.mdb"));
        TSqlConnection database;
        database.Open(folder.filePath("morvandel.mdb"));
        TSqlTransaction transaction(database);
        database.Execute(AddGames, {games});
        database.Execute(AddMoves, {StartPosition});
        transaction.Commit();
    }
    return folder.path();
}

// The program just after its start.
struct TProgram {
    explicit TProgram(int games) : Folder(FolderWith(games)) {}

    void OpenList() {
        List.emplace(nullptr, Module, Folder + "/morvandel.ini");
        List->show();
    }

    const QString Folder;
    kit::TKitMemoryData Journal;
    TdmBoard Module{Folder, Journal};
    std::optional<TGameListForm> List;
};

void Paint() {
    QApplication::processEvents();
    QApplication::processEvents();
}

void Choose(QComboBox& box, int index) {
    box.setCurrentIndex(index);
    emit box.activated(index);
}

void SearchForStart(TProgram& program) {
    TFindPositionForm search(nullptr, program.Module);
    QObject::connect(&search, &TForm::AfterActivate, [&] {
        Paint();
        search.Close();
    });
    search.Execute(StartPosition);
}

const struct {
    const char* name;
    bool inOpenList;
    void (*step)(TProgram&);
} Cases[] = {
    {"ListOpen", false, [](TProgram& p) { p.OpenList(); }},
    {"ListSortByWhite", true, [](TProgram& p) { Choose(*p.List->cbSort, 0); }},
    {"ListSortByTournament", true, [](TProgram& p) { Choose(*p.List->cbSort, 2); }},
    {"ListFilterByOpening", true, [](TProgram& p) { Choose(*p.List->cbDebutName, 2); }},
    {"ListFilterByCategory", true, [](TProgram& p) { Choose(*p.List->cbCategoryName, 1); }},
    {"ListEnd", true, [](TProgram& p) { p.List->dbnGame->Button(nbLast)->click(); }},
    {"SearchStart", false, SearchForStart},
};

void Measure(benchmark::State& state, bool inOpenList, void (*step)(TProgram&)) {
    std::optional<TProgram> program;
    for (auto _ : state) {
        state.PauseTiming();
        program.emplace(int(state.range()));
        if (inOpenList)
            program->OpenList();
        Paint();
        state.ResumeTiming();
        step(*program);
        Paint();
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const TApplication application(argc, argv);
    for (const auto& [name, inOpenList, step] : Cases) {
        benchmark::RegisterBenchmark(name, Measure, inOpenList, step)
            ->Arg(1'000)
            ->Arg(100'000)
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
}
