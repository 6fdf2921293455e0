#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "WindowedGame.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIRect.h"
#include "store/FreeTeamGift.h"
#include "store/GiftControl.h"
#include "store/RotateCoin.h"
#include "store/StoreControl.h"
#include "tutorial/TutGUI.h"
#include "ui/LeaderboardPanel.h"
#include "ui/LevelGUIControl.h"
#include "ui/SettingPanelControl.h"

namespace {

using BenchClock = std::chrono::steady_clock;

bool Shown(const GameObject* o) {
    return o != nullptr && o->activeInHierarchy();
}

// A touch on the button's place, as a player's finger, once the button is on top there and has
// stopped sliding in (tried once a frame).
bool Press(Scene& scene, const GameObject* button) {
    static const GameObject* lastButton = nullptr;
    static Vector2 lastPlace{};
    if (!Shown(button)) return false;
    const auto* rect = button->GetComponent<UIRect>();
    const auto* events = scene.FindComponent<UIEventSystem>();
    if (rect == nullptr || events == nullptr) return false;
    const Vector2 place = rect->ScreenPosition();
    const bool still = button == lastButton && place.x == lastPlace.x && place.y == lastPlace.y;
    lastButton = button;
    lastPlace = place;
    if (!still) return false;
    const GameObject* hit = events->Raycast(rect->ScreenPosition());
    while (hit != nullptr && hit != button)
        hit = hit->transform.parent() != nullptr ? &hit->transform.parent()->gameObject() : nullptr;
    if (hit == nullptr) return false;
    scene.input().QueueTouch({TouchEvent::Phase::Down, rect->ScreenPosition(), 0});
    scene.input().QueueTouch({TouchEvent::Phase::Up, rect->ScreenPosition(), 0});
    return true;
}

// One screen the game has not shown yet: how it is opened, and how to tell that it shows.
struct Opening {
    const char* name;
    std::function<bool(Scene&)> open;
    std::function<bool(const Scene&)> shown;
};

const std::vector<Opening>& Openings() {
    static const std::vector<Opening> openings = {
        {"store",
         [](Scene& s) {
             return LevelGUIControl::instance != nullptr && Press(s, LevelGUIControl::instance->StoreButton);
         },
         [](const Scene&) {
             return StoreControl::instance != nullptr && StoreControl::instance->IsStoreOpen();
         }},
        {"leaderboard",
         [](Scene& s) {
             return LevelGUIControl::instance != nullptr && Press(s, LevelGUIControl::instance->LeaderButton);
         },
         [](const Scene& s) {
             const auto* board = s.FindComponent<LeaderboardPanel>();
             return board != nullptr && board->shown();
         }},
        {"settings",
         [](Scene& s) {
             return SettingPanelControl::instance != nullptr &&
                    Press(s, SettingPanelControl::instance->SettingButton);
         },
         [](const Scene&) {
             return SettingPanelControl::instance != nullptr && SettingPanelControl::instance->shown();
         }},
        // The toss and the gifts open from the game-over menu; here straight from the level screen,
        // which costs the same pictures and texts.
        {"toss",
         [](Scene&) {
             if (RotateCoin::instance == nullptr) return false;
             RotateCoin::instance->SetState(1);
             return true;
         },
         [](const Scene&) { return RotateCoin::instance != nullptr && Shown(RotateCoin::instance->screen); }},
        {"free_team",
         [](Scene&) {
             if (FreeTeamGift::instance == nullptr) return false;
             FreeTeamGift::instance->SetState(1);
             return true;
         },
         [](const Scene&) {
             return FreeTeamGift::instance != nullptr && Shown(FreeTeamGift::instance->screen);
         }},
        {"gift",
         [](Scene&) {
             if (GiftControl::instance == nullptr) return false;
             GiftControl::instance->SetState(1);
             return true;
         },
         [](const Scene&) {
             return GiftControl::instance != nullptr && Shown(GiftControl::instance->screen);
         }},
    };
    return openings;
}

double TimedFrame(WindowedGame& game) {
    const BenchClock::time_point start = BenchClock::now();
    game.Frame();
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// Frame times of the first opening of one screen in a real window (run under Xvfb; offscreen without
// a display), on a fresh save, the game left on the level screen for at least the range's second
// argument in tenths of a second, in a window of 540x960 times the third: the frame whose step opens it (its
// frame counts the step, drawing, present and the painting ahead after it), the worst frame of the second
// that begins with it, and the worst frame before it (start-up's first 60 frames left out). Every iteration
// is a new game; the counters are the median and worst over the iterations.
void BM_FirstOpen(benchmark::State& state) {
    const Opening& opening = Openings()[static_cast<size_t>(state.range(0))];
    const int waitFrames = static_cast<int>(state.range(1)) * FRAME_RATE / 10;
    state.SetLabel(opening.name);
    std::vector<double> firsts;
    std::vector<double> seconds;
    std::vector<double> befores;
    for (auto _ : state) {
        SceneOptions options;
        const int scale = static_cast<int>(state.range(2));
        WindowedGame game(std::string("first-open-") + opening.name, 3, true, options, 540 * scale,
                          960 * scale);
        if (!game.window.isOpen()) {
            state.SkipWithError("no window");
            return;
        }
        double before = 0;
        for (int i = 0; i < waitFrames; ++i) {
            const double ms = TimedFrame(game);
            if (i >= 60) before = std::max(before, ms);
        }
        // The level screen's buttons come after the title card: the screen opens at the first frame
        // it can after the wait.
        bool opened = false;
        for (int i = 0; i < 30 * FRAME_RATE && !opened; ++i) {
            opened = !opening.shown(game.scene) && opening.open(game.scene);
            if (!opened) before = std::max(before, TimedFrame(game));
        }
        if (!opened) {
            state.SkipWithError((std::string(opening.name) + ": could not be opened").c_str());
            return;
        }
        // The frame that takes the touch (or the call) is the first opening's; a screen that slides or
        // fades in paints the rest of itself in the frames after it, within the second.
        const double first = TimedFrame(game);
        double second = first;
        bool showed = opening.shown(game.scene);
        for (int i = 1; i < FRAME_RATE; ++i) {
            second = std::max(second, TimedFrame(game));
            showed = showed || opening.shown(game.scene);
        }
        if (!showed) {
            state.SkipWithError((std::string(opening.name) + ": did not show").c_str());
            return;
        }
        // ZINTARA_BENCH_SHOTS=DIR keeps a picture of each screen as it showed, to look at.
        if (const char* shots = std::getenv("ZINTARA_BENCH_SHOTS"); shots != nullptr && firsts.empty()) {
            game.scene.Step(1.0f / FRAME_RATE);
            game.window.Render(game.scene);
            game.window.SavePng(std::string(shots) + "/" + opening.name + ".png");
            game.window.Present();
        }
        firsts.push_back(first);
        seconds.push_back(second);
        befores.push_back(before);
        state.SetIterationTime(first / 1e3);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    };
    const auto worst = [](const std::vector<double>& v) {
        return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
    };
    state.counters["first_ms"] = median(firsts);
    state.counters["first_max_ms"] = worst(firsts);
    state.counters["second_max_ms"] = worst(seconds);
    state.counters["second_med_ms"] = median(seconds);
    state.counters["before_max_ms"] = worst(befores);
}
BENCHMARK(BM_FirstOpen)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {15, 60}, {1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The tutorial's hint pictures, each the first time it shows, as the built-in player goes through the
// guided tutorial in a real window: the worst first-showing frame of any hint, and the worst frame of
// the second after it, over the first two minutes of the tutorial.
void BM_FirstHints(benchmark::State& state) {
    std::vector<double> firsts;
    std::vector<double> seconds;
    int hintsSeen = 0;
    for (auto _ : state) {
        SceneOptions options = WindowedGame::Autoplayed();
        options.tutorial = true;
        WindowedGame game("first-hints", 5, true, options);
        if (!game.window.isOpen()) {
            state.SkipWithError("no window");
            return;
        }
        std::vector<const GameObject*> seen;
        double first = 0;
        double second = 0;
        int secondLeft = 0;
        for (int i = 0; i < 120 * FRAME_RATE; ++i) {
            const double ms = TimedFrame(game);
            if (secondLeft > 0) {
                second = std::max(second, ms);
                --secondLeft;
            }
            const GameObject* picture =
                TutGUI::instance != nullptr ? TutGUI::instance->ShownPicture() : nullptr;
            if (picture == nullptr || std::find(seen.begin(), seen.end(), picture) != seen.end()) continue;
            seen.push_back(picture);
            first = std::max(first, ms);
            second = std::max(second, ms);
            secondLeft = FRAME_RATE - 1;
        }
        if (seen.empty()) {
            state.SkipWithError("no hint showed");
            return;
        }
        hintsSeen = static_cast<int>(seen.size());
        firsts.push_back(first);
        seconds.push_back(second);
        state.SetIterationTime(first / 1e3);
    }
    std::sort(firsts.begin(), firsts.end());
    state.counters["hints"] = hintsSeen;
    state.counters["first_med_ms"] = firsts.empty() ? 0 : firsts[firsts.size() / 2];
    state.counters["first_max_ms"] = firsts.empty() ? 0 : firsts.back();
    state.counters["second_max_ms"] = seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end());
}
BENCHMARK(BM_FirstHints)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
