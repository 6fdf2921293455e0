#include <benchmark/benchmark.h>

#include "levels/LevelGenerator.h"
#include "platform/runtime/Random.h"

// Drawing an over's plan happens once per over and at most once per ball; the list of ways is
// rebuilt from sum 0 each time. This measures the largest overs the difficulty table draws
// (6 balls, up to 4 runs each) and a longer one for headroom.
static void BM_RandomList(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    const int runs = static_cast<int>(state.range(1));
    Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(LevelGenerator::randomList(balls, runs, random));
}
BENCHMARK(BM_RandomList)->Args({3, 8})->Args({6, 15})->Args({6, 19})->Args({10, 30});
