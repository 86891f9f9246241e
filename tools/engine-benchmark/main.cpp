// Measures the search in leaves a second on the positions of benchmark.tsv. A search that is faster because it
// visits another tree proves nothing, so every answer is compared too, and a wrong one fails the run.
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "probe/Probe.h"
#include "probe/ProbeCases.h"

namespace {

// An answer ends with the node count of its last iteration.
std::uint64_t LeafCount(const std::string& answer) {
    return std::stoull(answer.substr(answer.rfind(',') + 1));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<TProbeCase> cases = ReadProbeCases(CASES_FILE);
    bool allMatch = true;
    benchmark::RegisterBenchmark("Search", [&](benchmark::State& state) {
        std::uint64_t leaves = 0;
        while (state.KeepRunning()) {
            for (const auto& [command, expected] : cases) {
                if (AnswerCommand(command) != expected) {
                    std::cerr << "Wrong answer to: " << command << '\n';
                    allMatch = false;
                }
                leaves += LeafCount(expected);
            }
        }
        state.counters["leaves"] = benchmark::Counter(static_cast<double>(leaves), benchmark::Counter::kIsRate);
    })->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return allMatch ? 0 : 1;
}
