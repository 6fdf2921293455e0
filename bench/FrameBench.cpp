#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../tests/AllocationCounter.h"
#include "app/ServiceHost.h"
#include "platform/runtime/Scene.h"
#include "scene/SceneAssembly.h"

namespace {

constexpr int OBJECTS = 1000;
constexpr int TWEENS = 1000;
constexpr int ROUTINES = 100;

// A figure's share of per-frame work: follow a target a little.
struct Follower : Component {
    Vector3 target{};
    void Update() override {
        Vector3& p = transform().localPosition;
        p += (target - p) * (0.1f * scene().time().deltaTime);
        target.x = -target.x + 0.5f;
    }
};

Routine Waiter(int index) {
    for (;;) {
        co_await WaitForSeconds{0.1f + 0.003f * static_cast<float>(index)};
        co_await WaitFrames{1 + index % 3};
    }
}

void BuildScene(Scene& scene) {
    for (int i = 0; i < OBJECTS; ++i) {
        GameObject& o = scene.CreateObject("Object" + std::to_string(i));
        o.transform.localPosition = {static_cast<float>(i % 40), 0, static_cast<float>(i / 40)};
        o.AddComponent<Follower>()->target = {1, 2, 3};
        if (i < ROUTINES) o.GetComponent<Follower>()->StartCoroutine(Waiter(i));
    }
    for (int i = 0; i < TWEENS; ++i) {
        Transform& t = scene.objects()[static_cast<size_t>(i % OBJECTS)]->transform;
        const Ease ease = static_cast<Ease>(i % (static_cast<int>(Ease::InOutBounce) + 1));
        if (i % 2 == 0) {
            scene.tweens()
                .Scale(t, {1.5f, 1.5f, 1}, 0.4f + 0.001f * i)
                .SetEase(ease)
                .SetLoops(-1, LoopType::Yoyo);
        } else {
            scene.tweens().LocalRotate(t, {0, 0, 360}, 0.7f).SetEase(ease).SetLoops(-1, LoopType::Restart);
        }
    }
}

void BM_Frame(benchmark::State& state) {
    Scene scene(42);
    BuildScene(scene);
    for (int i = 0; i < 120; ++i) scene.Step(1.0f / FRAME_RATE);  // warm up: pools and vectors at size
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        AllocationCounter::Begin();
        scene.Step(1.0f / FRAME_RATE);
        allocations += AllocationCounter::End();
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
    state.counters["objects"] = OBJECTS;
    state.counters["tweens"] = scene.tweens().ActiveCount();
    state.counters["routines"] = ROUTINES;
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// The match itself, headless, with the built-in player batting over after over: what a frame of the
// real game costs and how often it reaches for the heap (new overs build their fielders, so not
// every frame can be free of it).
void BM_MatchFrame(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zintara-bench-match";
    std::filesystem::remove_all(dir);
    {
        ServiceHost host(dir.string(), false);
        Scene scene(7);
        scene.services() = host.services();
        SceneOptions options;
        options.autoplay = true;
        AssembleScene(scene, options);
        for (int i = 0; i < 600; ++i) scene.Step(1.0f / FRAME_RATE);
        long allocations = 0;
        long allocatingFrames = 0;
        long frames = 0;
        for (auto _ : state) {
            AllocationCounter::Begin();
            scene.Step(1.0f / FRAME_RATE);
            const long n = AllocationCounter::End();
            allocations += n;
            allocatingFrames += n > 0 ? 1 : 0;
            ++frames;
        }
        const double perFrame = frames > 0 ? static_cast<double>(frames) : 1.0;
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / perFrame;
        state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / perFrame;
        state.counters["game_seconds"] = scene.time().time;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
