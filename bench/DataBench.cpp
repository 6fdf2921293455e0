#include <benchmark/benchmark.h>

#include "platform/runtime/DataFile.h"
#include "platform/runtime/DataSchema.h"

namespace {

// What start-up pays before the first frame for checking every data file against its schema.
void BM_CheckEveryDataFile(benchmark::State& state) {
    DataFile::SetQuiet(true);
    for (auto _ : state) {
        DataFile::ClearFaults();
        DataSchema::CheckEveryFile();
    }
    if (!DataFile::Faults().empty()) state.SkipWithError(DataFile::Faults().front().c_str());
    DataFile::ClearFaults();
}
BENCHMARK(BM_CheckEveryDataFile)->Unit(benchmark::kMillisecond);

}  // namespace
