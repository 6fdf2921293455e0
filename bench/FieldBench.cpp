#include <benchmark/benchmark.h>

#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "scene/SceneAssembly.h"

namespace {

// The match scene as a headless run builds it, with the built-in player and a save in memory.
struct AutoplayScene {
    MemoryKeyValueStore prefs;
    EconomyStore economy;
    Scene scene;

    explicit AutoplayScene(uint64_t seed) : scene(seed) {
        scene.services().prefs = &prefs;
        scene.services().economy = &economy;
        SceneOptions options;
        options.autoplay = true;
        AssembleScene(scene, options);
    }
    void Frame() { scene.Step(1.0f / FRAME_RATE); }
};

// Headless speed: ten minutes of game, over after over, as fast as the machine steps it. The rate
// counter is game seconds simulated per wall second.
void BM_HeadlessAutoplay(benchmark::State& state) {
    constexpr int FRAMES = 60 * 600;
    double gameSeconds = 0;
    for (auto _ : state) {
        AutoplayScene s(3);
        for (int i = 0; i < FRAMES; ++i) s.Frame();
        gameSeconds += s.scene.time().time;
    }
    state.counters["game_seconds_per_second"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessAutoplay)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of the full scene while overs are being played (bowling, running, fielding, the camera
// following, the screens between overs).
void BM_FieldFrame(benchmark::State& state) {
    AutoplayScene s(5);
    for (int i = 0; i < 60 * 60; ++i) s.Frame();
    for (auto _ : state) s.Frame();
    state.counters["game_seconds"] = s.scene.time().time;
}
BENCHMARK(BM_FieldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
