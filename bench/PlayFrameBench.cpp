#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "WindowedGame.h"
#include "core/GST.h"

namespace {

using BenchClock = std::chrono::steady_clock;
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// What the window shows, as the game keeps it: a canvas texture the size of the window.
struct BareWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* canvas = nullptr;

    BareWindow() {
        if (std::getenv("DISPLAY") == nullptr || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        // As the game's window on X11: the software renderer's pixels go straight to the window, not
        // through an OpenGL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window =
            SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, WIDTH, HEIGHT, 0);
        if (window != nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer == nullptr) return;
        canvas =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, WIDTH, HEIGHT);
        if (canvas == nullptr) return;
        SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
        // Something other than one colour: a sky, a field and stripes.
        SDL_SetRenderTarget(renderer, canvas);
        SDL_SetRenderDrawColor(renderer, 90, 150, 220, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < 24; ++i) {
            SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(40 + i * 4), 140, 60, 255);
            const SDL_Rect stripe{0, HEIGHT / 3 + i * 26, WIDTH, 26};
            SDL_RenderFillRect(renderer, &stripe);
        }
        SDL_SetRenderTarget(renderer, nullptr);
    }
    ~BareWindow() {
        if (canvas != nullptr) SDL_DestroyTexture(canvas);
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// One frame of the bare program: the canvas copied whole into the window, and shown.
[[gnu::noipa]] void BareFloorFrame(const BareWindow& bare) {
    SDL_RenderCopy(bare.renderer, bare.canvas, nullptr, nullptr);
    SDL_RenderPresent(bare.renderer);
}

// One frame of the game in play: its step, the world and the interface drawn, the canvas shown.
[[gnu::noipa]] void TimedPlayFrame(WindowedGame& game) {
    game.Frame();
}

// The floor under any frame of the game in a window: a bare SDL program on the software renderer
// doing nothing but one full-window copy of a 540x960 canvas and the present, in a real window (run
// under Xvfb for one). A play frame's cost is compared with this one (BM_PlayFrame).
void BM_BareSdlFloor(benchmark::State& state) {
    SDL_setenv("SDL_RENDER_VSYNC", "0", 1);
    const BareWindow bare;
    if (bare.canvas == nullptr) {
        state.SkipWithError("no window");
        return;
    }
    for (int i = 0; i < 60; ++i) BareFloorFrame(bare);
    std::vector<double> wall;
    std::vector<double> cpu;
    wall.reserve(1 << 14);
    cpu.reserve(1 << 14);
    for (auto _ : state) {
        const BenchClock::time_point start = BenchClock::now();
        const double cpuStart = CpuMs();
        BareFloorFrame(bare);
        cpu.push_back(CpuMs() - cpuStart);
        wall.push_back(std::chrono::duration<double, std::milli>(BenchClock::now() - start).count());
    }
    state.counters["frame_p50_ms"] = Median(wall);
    state.counters["frame_cpu_p50_ms"] = Median(cpu);
}
BENCHMARK(BM_BareSdlFloor)->Unit(benchmark::kMillisecond)->Iterations(2000);

// Frames of play only (the bowler running in, the ball in flight, the runners) in a real window at
// 540x960 on the software renderer: the built-in player bats from a fresh save, the frames of every
// other screen are stepped past untimed. Each iteration is one play frame.
void BM_PlayFrame(benchmark::State& state) {
    WindowedGame game("play-frame", 2, true);
    if (!game.window.isOpen()) {
        state.SkipWithError("no window");
        return;
    }
    // Past start-up and the first store visit.
    for (int i = 0; i < 15 * FRAME_RATE; ++i) game.Frame();
    std::vector<double> wall;
    std::vector<double> cpu;
    wall.reserve(1 << 14);
    cpu.reserve(1 << 14);
    for (auto _ : state) {
        for (int i = 0; i < 60 * FRAME_RATE &&
                        (GST::instance == nullptr || GST::instance->currentState != GST::GAME_PLAY);
             ++i)
            game.Frame();
        const BenchClock::time_point start = BenchClock::now();
        const double cpuStart = CpuMs();
        TimedPlayFrame(game);
        cpu.push_back(CpuMs() - cpuStart);
        wall.push_back(std::chrono::duration<double, std::milli>(BenchClock::now() - start).count());
    }
    state.counters["shown"] = game.shown ? 1 : 0;
    state.counters["frame_p50_ms"] = Median(wall);
    state.counters["frame_cpu_p50_ms"] = Median(cpu);
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
