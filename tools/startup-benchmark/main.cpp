// Starts the installed program on the current display and measures how soon it is ready, how much memory it then
// holds, and what it costs while it waits for the user's move. Each run works in a copy of the folder.
//     xvfb-run -a morvandel-startup-benchmark dist
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;
using TSeconds = std::chrono::duration<double>;

// A game in which the computer begins, with every child window open.
constexpr auto BusiestSettings =
    "[TMainForm]\r\nactMoveComputerMove_Checked=True\r\nactMoveHumanMove_Checked=False\r\n"
    "actWindowMove_Checked=True\r\nactWindowTime_Checked=True\r\n"
    "actWindowHashe_Checked=True\r\nactWindowAccount_Checked=True\r\n"
    "actWindowInfo_Checked=True\r\n";

const char* installedFolder = nullptr;

QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TRunningProgram {
public:
    explicit TRunningProgram(const char* settings) {
        std::filesystem::copy(installedFolder, folder_.path().toStdString(), std::filesystem::copy_options::recursive);
        if (QFile file(folder_.filePath("morvandel.ini")); file.open(QIODevice::WriteOnly))
            file.write(settings);
        process_.setWorkingDirectory(folder_.path());
        started_ = TClock::now();
        process_.start(folder_.filePath("morvandel"), QStringList());
        process_.waitForStarted();
    }

    ~TRunningProgram() {
        process_.kill();
        process_.waitForFinished();
    }

    bool Alive() { return process_.state() == QProcess::Running && !process_.waitForFinished(0); }

    // Of all its threads.
    TSeconds ProcessorTime() const {
        const QDir threads(Proc("task"));
        std::chrono::nanoseconds sum{};
        for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            sum +=
                std::chrono::nanoseconds(Contents(threads.filePath(thread + "/schedstat")).split(' ')[0].toLongLong());
        return sum;
    }

    // From the start to the last work before a long rest: by then the window is painted and the settings are applied.
    TSeconds AwaitRest() const {
        TClock::time_point lastWork = TClock::now();
        for (TSeconds spent{}; TClock::now() - lastWork < 1s; std::this_thread::sleep_for(2ms)) {
            if (const TSeconds now = ProcessorTime(); now - spent > 1ms) {
                spent = now;
                lastWork = TClock::now();
            }
        }
        return lastWork - started_;
    }

    double Megabytes(const QByteArray& kind) const {
        for (const QByteArray& line : Contents(Proc("smaps_rollup")).split('\n')) {
            if (line.startsWith(kind + ':'))
                return line.simplified().split(' ')[1].toDouble() / 1024;
        }
        return 0;
    }

private:
    QString Proc(const char* name) const { return QString("/proc/%1/%2").arg(process_.processId()).arg(name); }

    QTemporaryDir folder_;
    QProcess process_;
    TClock::time_point started_;
};

void FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        TRunningProgram program("");
        state.SetIterationTime(program.AwaitRest().count());
        state.counters["processor_ms"] = program.ProcessorTime() / 1ms;
        state.counters["resident_MB"] = program.Megabytes("Rss");
        state.counters["own_MB"] = program.Megabytes("Anonymous");
        if (!program.Alive())
            state.SkipWithError("the program does not run: is there a display?");
    }
}

void WaitingForAMove(benchmark::State& state) {
    constexpr auto ComputersMove = 4s;
    constexpr TSeconds Watched = 10s;
    for (auto _ : state) {
        TRunningProgram program(BusiestSettings);
        std::this_thread::sleep_for(ComputersMove);
        const TSeconds before = program.ProcessorTime();
        std::this_thread::sleep_for(Watched);
        state.counters["percent_of_core"] = 100 * (program.ProcessorTime() - before) / Watched;
        state.counters["resident_MB"] = program.Megabytes("Rss");
        if (!program.Alive())
            state.SkipWithError("the program does not run: is there a display?");
    }
}

BENCHMARK(FirstStart)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->DisplayAggregatesOnly()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WaitingForAMove)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2 || !QDir(argv[1]).exists("morvandel")) {
        std::fputs("Usage: morvandel-startup-benchmark FOLDER-OF-THE-INSTALLED-PROGRAM\n", stderr);
        return 2;
    }
    installedFolder = argv[1];
    const QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
