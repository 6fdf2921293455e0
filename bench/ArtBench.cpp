#include <benchmark/benchmark.h>

#include <string>

#include "platform/art/ArtLibrary.h"
#include "ui/art/RegisterGameArt.h"

namespace {

// Loading a side for an over paints its whole sheet; this must stay well under 100 ms so that
// starting a match or changing teams does not stall.
void BM_PaintTeamSheet(benchmark::State& state) {
    ArtLibrary library;
    RegisterGameArt(library);
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.List("Teams/sheetIN1"));
        library.Unload("Teams/sheetIN1");
    }
}
BENCHMARK(BM_PaintTeamSheet)->Unit(benchmark::kMillisecond);

// Everything the screens and the store ask for at start.
void BM_PaintScreensAndStore(benchmark::State& state) {
    ArtLibrary library;
    RegisterGameArt(library);
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.List("UI"));
        benchmark::DoNotOptimize(library.List("Field"));
        for (int i = 1; i <= 6; ++i)
            benchmark::DoNotOptimize(library.List("Store/sheetStoreItems" + std::to_string(i)));
        library.Unload("UI");
        library.Unload("Field");
        library.Unload("Store");
    }
}
BENCHMARK(BM_PaintScreensAndStore)->Unit(benchmark::kMillisecond);

// The lookup a figure makes when its animation frame changes.
void BM_FindPaintedFrame(benchmark::State& state) {
    ArtLibrary library;
    RegisterGameArt(library);
    library.List("Teams/sheetAU1");
    const std::string name = "Teams/sheetAU1/Fielder_RunSide_3";
    for (auto _ : state) benchmark::DoNotOptimize(library.Find(name));
}
BENCHMARK(BM_FindPaintedFrame);

}  // namespace
