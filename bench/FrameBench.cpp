#include <benchmark/benchmark.h>

#include <string>

#include "../tests/AllocationCounter.h"
#include "platform/runtime/Scene.h"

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

}  // namespace
