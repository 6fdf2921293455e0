#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/save/SaveFile.h"
#include "platform/save/SqliteBalanceStorage.h"
#include "platform/save/SqliteKeyValueStore.h"

namespace {

// A save of its own in the temporary folder, removed when the benchmark ends.
struct BenchSave {
    std::filesystem::path dir;
    std::shared_ptr<SaveFile> save;
    explicit BenchSave(const char* name) : dir(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(dir);
        save = SaveFile::Open(dir);
    }
    ~BenchSave() {
        save.reset();
        std::filesystem::remove_all(dir);
    }
};

// The game writes a value and saves at once: one commit, synced to disk, per changed key.
void BM_CommitOneKey(benchmark::State& state) {
    BenchSave bench("zintara-bench-commit-one");
    SqliteKeyValueStore store(bench.save);
    int value = 0;
    for (auto _ : state) {
        store.SetInt("TotalScore", ++value);
        store.Save();
    }
    state.counters["persistent"] = bench.save->persistent() ? 1 : 0;
}
BENCHMARK(BM_CommitOneKey)->Unit(benchmark::kMicrosecond);

// The end of an over touches the most keys at once: scores, streaks, counters and objectives.
void BM_CommitEndOfOver(benchmark::State& state) {
    BenchSave bench("zintara-bench-commit-over");
    SqliteKeyValueStore store(bench.save);
    std::vector<std::string> keys;
    for (int i = 0; i < 24; ++i) keys.push_back("Key" + std::to_string(i));
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const std::string& key : keys) store.SetInt(key, value);
        store.SetString("nextDayInString", "2026-12-22 20:00:00");
        store.Save();
    }
    state.counters["keys"] = static_cast<double>(keys.size()) + 1;
}
BENCHMARK(BM_CommitEndOfOver)->Unit(benchmark::kMicrosecond);

// A coin picked up on the pitch changes one balance.
void BM_StoreBalance(benchmark::State& state) {
    BenchSave bench("zintara-bench-balance");
    SqliteBalanceStorage storage(bench.save);
    int coins = 0;
    for (auto _ : state) benchmark::DoNotOptimize(storage.Store("gold_coin", ++coins));
}
BENCHMARK(BM_StoreBalance)->Unit(benchmark::kMicrosecond);

}  // namespace
