#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "MallocCounter.h"
#include "WindowedGame.h"
#include "app/ServiceHost.h"
#include "core/GST.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Window.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRenderer.h"
#include "scene/SceneAssembly.h"

namespace {

constexpr int OBJECTS = 1000;
constexpr int TWEENS = 1000;
constexpr int ROUTINES = 100;
// Frames in one game state for this long are steady: what a state's start builds is behind them.
constexpr long STEADY_AFTER_FRAMES = 60;
// More allocations than this in a frame is a frame that builds something, not a steady one.
constexpr long STEADY_FRAME_MOST = 200;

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
        MallocCounter::Begin();
        scene.Step(1.0f / FRAME_RATE);
        allocations += MallocCounter::End();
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
            MallocCounter::Begin();
            scene.Step(1.0f / FRAME_RATE);
            const long n = MallocCounter::End();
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

using BenchClock = std::chrono::steady_clock;

double Ms(BenchClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The CPU time of this thread: on a shared machine other programs change it far less than the wall
// clock, so it compares two builds better.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The nearest-rank percentile of samples already sorted.
double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const auto rank = static_cast<size_t>(p * static_cast<double>(sorted.size()) + 0.999999);
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

// The allocations of steady frames, by the game's state: frames a second or more after the state last
// changed (a state's start, a screen's first opening, a new over's fielders and sheets are behind
// them).
class SteadyFrames {
public:
    struct Stats {
        long frames = 0;
        long drawing = 0;  // the step and the drawing
        long ahead = 0;    // painting pictures ahead of need
        long present = 0;
        long allocating = 0;
        std::string firstCause;
        double PerFrame(long n) const {
            return frames > 0 ? static_cast<double>(n) / static_cast<double>(frames) : 0;
        }
    };

    // After each frame, with what it allocated where.
    void Count(long drawing, long ahead, long present, const std::string& cause) {
        const int now = GST::instance != nullptr ? std::clamp(GST::instance->currentState, 0, 8) : 0;
        steadyFor_ = now == state_ ? steadyFor_ + 1 : 0;
        state_ = now;
        if (!steady()) return;
        Stats& s = stats_[static_cast<size_t>(now)];
        ++s.frames;
        s.drawing += drawing;
        s.ahead += ahead;
        s.present += present;
        if (drawing > 0) {
            ++s.allocating;
            if (s.firstCause.empty()) s.firstCause = cause;
        }
    }
    bool steady() const { return steadyFor_ >= STEADY_AFTER_FRAMES; }
    const Stats& play() const { return stats_[GST::GAME_PLAY]; }
    void Print(const char* name) const {
        std::fprintf(
            stderr,
            "%s: steady frames by game state, allocations a frame in the step and drawing / painting "
            "pictures ahead / the present:\n",
            name);
        for (size_t i = 0; i < stats_.size(); ++i) {
            const Stats& s = stats_[i];
            if (s.frames == 0) continue;
            std::fprintf(stderr,
                         "  state %zu: %5ld frames, %6.2f / %6.2f / %4.2f, %5ld allocating; first: %s\n", i,
                         s.frames, s.PerFrame(s.drawing), s.PerFrame(s.ahead), s.PerFrame(s.present),
                         s.allocating, s.firstCause.c_str());
        }
    }

private:
    std::array<Stats, 9> stats_{};
    int state_ = -1;
    long steadyFor_ = 0;
};

// Frame times of play in a window from the start: percentiles over every frame of the run (the
// match, the level, store and game-over screens included), and how many frames would miss 60 Hz;
// the heap allocations of the whole process (SDL, Cairo and X11 included) in each frame, with the
// causes of the frames that allocate, printed after the run.
void BM_WindowFrame(benchmark::State& state) {
    WindowedGame game("window-frame", 2, true);
    if (!game.window.isOpen()) {
        state.SkipWithError("no offscreen target");
        return;
    }
    for (int i = 0; i < 60; ++i) game.Frame();  // past start-up: the first screens and sheets are made
    std::vector<double> frames;
    std::vector<double> updates;
    frames.reserve(1 << 16);
    updates.reserve(1 << 16);
    std::vector<double> cpuFrames;
    cpuFrames.reserve(1 << 16);
    std::vector<std::string> causes;
    causes.reserve(1 << 16);
    long allocations = 0;
    long allocatingFrames = 0;
    long stepAllocatingFrames = 0;
    SteadyFrames steady;
    // ZINTARA_ALLOC_STACKS=N prints the N call stacks that allocate most often, for finding callers.
    const char* stacksWanted = std::getenv("ZINTARA_ALLOC_STACKS");
    MallocCounter::KeepStacks(stacksWanted != nullptr);
    for (auto _ : state) {
        const int kept = MallocCounter::KeptMark();
        const BenchClock::time_point start = BenchClock::now();
        const double cpuStart = ThreadCpuMs();
        MallocCounter::Begin();
        game.window.PumpEvents(game.scene);
        game.scene.Step(1.0f / FRAME_RATE);
        const long stepAllocations = MallocCounter::End();
        std::string cause = stepAllocations > 0 ? MallocCounter::FirstCause() : std::string();
        const BenchClock::time_point stepped = BenchClock::now();
        MallocCounter::Begin();
        game.window.Render(game.scene);
        const long renderAllocations = MallocCounter::End();
        if (cause.empty() && renderAllocations > 0) cause = MallocCounter::FirstCause();
        MallocCounter::Begin();
        game.window.Present();
        const long presentAllocations = MallocCounter::End();
        if (cause.empty() && presentAllocations > 0) cause = MallocCounter::FirstCause();
        MallocCounter::Begin();
        game.AfterShown();
        const long aheadAllocations = MallocCounter::End();
        if (cause.empty() && aheadAllocations > 0) cause = MallocCounter::FirstCause();
        const long drawAllocations = renderAllocations + presentAllocations + aheadAllocations;
        const BenchClock::time_point drawn = BenchClock::now();
        steady.Count(stepAllocations + renderAllocations, aheadAllocations, presentAllocations, cause);
        if (frames.size() < frames.capacity()) {
            frames.push_back(Ms(drawn - start));
            updates.push_back(Ms(stepped - start));
            cpuFrames.push_back(ThreadCpuMs() - cpuStart);
        }
        allocations += stepAllocations + drawAllocations;
        allocatingFrames += stepAllocations + drawAllocations > 0 ? 1 : 0;
        stepAllocatingFrames += stepAllocations > 0 ? 1 : 0;
        if (!cause.empty()) causes.push_back(std::move(cause));
        // Only steady frames that allocate besides the present are kept: a frame that builds things (a
        // new over, a screen's first opening) would fill the list.
        if (stepAllocations + drawAllocations > STEADY_FRAME_MOST || !steady.steady() ||
            presentAllocations == stepAllocations + drawAllocations)
            MallocCounter::DropKeptSince(kept);
    }
    if (stacksWanted != nullptr)
        std::fprintf(stderr, "%s", MallocCounter::KeptStacks(std::atoi(stacksWanted)).c_str());
    std::sort(frames.begin(), frames.end());
    std::sort(updates.begin(), updates.end());
    std::sort(cpuFrames.begin(), cpuFrames.end());
    const double n = std::max<double>(1, static_cast<double>(frames.size()));
    state.counters["shown"] = game.shown ? 1 : 0;
    state.counters["frame_p50_ms"] = Percentile(frames, 0.5);
    state.counters["frame_p99_ms"] = Percentile(frames, 0.99);
    state.counters["frame_max_ms"] = frames.empty() ? 0 : frames.back();
    state.counters["frame_cpu_p50_ms"] = Percentile(cpuFrames, 0.5);
    state.counters["frame_cpu_p99_ms"] = Percentile(cpuFrames, 0.99);
    state.counters["over_16ms"] =
        static_cast<double>(std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 16.0; }));
    state.counters["update_p50_ms"] = Percentile(updates, 0.5);
    state.counters["update_p99_ms"] = Percentile(updates, 0.99);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / n;
    state.counters["update_allocating_frames"] = static_cast<double>(stepAllocatingFrames) / n;
    state.counters["game_seconds"] = game.scene.time().time;
    std::map<std::string, int> byCause;
    for (const std::string& c : causes) ++byCause[c];
    std::vector<std::pair<int, std::string>> ranked;
    for (const auto& [c, count] : byCause) ranked.emplace_back(count, c);
    std::sort(ranked.rbegin(), ranked.rend());
    std::fprintf(stderr, "BM_WindowFrame: frames that allocate, by the first allocation's cause:\n");
    for (size_t i = 0; i < ranked.size() && i < 15; ++i)
        std::fprintf(stderr, "  %6d  %s\n", ranked[i].first, ranked[i].second.c_str());
    steady.Print("BM_WindowFrame");
    const SteadyFrames::Stats& play = steady.play();
    state.counters["steady_play_allocs_per_frame"] = play.PerFrame(play.drawing);
    state.counters["present_allocs_per_frame"] = play.PerFrame(play.present);
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->Iterations(3600);

// The same minute of the game in a window, failing when a steady play frame allocates in its step or
// its drawing. The present's allocations are X11's own (every reply XSync waits for is allocated by
// libxcb) and painting ahead makes pictures before they are needed: both are printed, not failed.
void BM_SteadyPlayAllocatesNothing(benchmark::State& state) {
    WindowedGame game("steady-frames", 2, true);
    if (!game.window.isOpen()) {
        state.SkipWithError("no offscreen target");
        return;
    }
    for (int i = 0; i < 60; ++i) game.Frame();
    SteadyFrames steady;
    for (auto _ : state) {
        MallocCounter::Begin();
        game.window.PumpEvents(game.scene);
        game.scene.Step(1.0f / FRAME_RATE);
        game.window.Render(game.scene);
        const long drawing = MallocCounter::End();
        const std::string cause = drawing > 0 ? MallocCounter::FirstCause() : std::string();
        MallocCounter::Begin();
        game.window.Present();
        const long present = MallocCounter::End();
        MallocCounter::Begin();
        game.AfterShown();
        const long ahead = MallocCounter::End();
        steady.Count(drawing, ahead, present, cause);
    }
    steady.Print("BM_SteadyPlayAllocatesNothing");
    const SteadyFrames::Stats& play = steady.play();
    state.counters["steady_play_frames"] = static_cast<double>(play.frames);
    state.counters["allocating_frames"] = static_cast<double>(play.allocating);
    if (play.frames == 0) {
        state.SkipWithError("no steady play frame");
    } else if (play.allocating > 0) {
        state.SkipWithError(("a steady play frame allocates: " + play.firstCause).c_str());
    }
}
BENCHMARK(BM_SteadyPlayAllocatesNothing)->Unit(benchmark::kMillisecond)->Iterations(3600);

// From nothing to the first frame drawn: the save opened, the scene built and begun, the first step
// and the first picture of the start screen (no display: opening one adds the window system's time).
void BM_FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        WindowedGame game("first-frame", 11, false);
        if (!game.window.isOpen()) {
            state.SkipWithError("no offscreen target");
            return;
        }
        game.Frame();
    }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
