#include <benchmark/benchmark.h>

#include <string>

#include "platform/art/ArtLibrary.h"
#include "ui/art/RegisterGameArt.h"

namespace {

// Paints every picture of a folder (listing one paints nothing: pictures are painted on first use).
void PaintFolder(ArtLibrary& library, const std::string& folder) {
    for (const std::string& name : library.List(folder)) benchmark::DoNotOptimize(library.Find(name));
}

// A side's whole sheet painted, every frame of it: what a match would cost if it showed them all at
// once (it shows a few a frame).
void BM_PaintTeamSheet(benchmark::State& state) {
    ArtLibrary library;
    RegisterGameArt(library);
    for (auto _ : state) {
        PaintFolder(library, "Teams/sheetIN1");
        library.Unload("Teams/sheetIN1");
    }
}
BENCHMARK(BM_PaintTeamSheet)->Unit(benchmark::kMillisecond);

// Every picture of the screens, the field and the store painted: what the window paints ahead of
// need over its first seconds.
void BM_PaintScreensAndStore(benchmark::State& state) {
    ArtLibrary library;
    RegisterGameArt(library);
    for (auto _ : state) {
        PaintFolder(library, "UI");
        PaintFolder(library, "Field");
        for (int i = 1; i <= 6; ++i) PaintFolder(library, "Store/sheetStoreItems" + std::to_string(i));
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
