// Measures what it costs to write a blob field of a memory table through a stream in one-byte pieces, for texts of
// several lengths. Every piece stands in the field at once, and the cost must grow with the length of the text, not
// with its square: the time per byte must stay the same.

#include <benchmark/benchmark.h>

#include "kit/data/KitMemoryData.h"

namespace {

void WriteByteByByte(benchmark::State& state) {
    kit::TKitMemoryData table;
    table.AddFields({{"ID", ftInteger}, {"NOTE", ftMemo}});
    table.Open();
    TField& note = *table.FieldByName("NOTE");
    const auto length = state.range();
    for (auto _ : state) {
        table.Append();
        const std::unique_ptr<QIODevice> stream = table.CreateBlobStream(note, QIODevice::WriteOnly);
        for (qint64 written = 0; written < length; ++written)
            stream->write("x", 1);
        benchmark::DoNotOptimize(note.Value());
        table.Cancel();
    }
    state.SetBytesProcessed(state.iterations() * length);
}

BENCHMARK(WriteByteByByte)->Arg(3'000)->Arg(30'000)->Arg(300'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
