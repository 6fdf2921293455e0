#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "SceneHarness.h"
#include "core/GST.h"
#include "field/Bowl.h"
#include "levels/LevelGenerator.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/Glow.h"

namespace {

// A player who taps well: the first tap as soon as taps are taken, then a tap at the very moment
// each run is made (a perfect run), never stopping. Returns how many runs were made before the
// bails came off (with a stride to spare), for the first ball of an over planned at `planned`.
int RunsAllowed(uint64_t seed, int planned, int wins = 0) {
    SceneHarness h(seed, false, 0.8f,
                   [](MemoryKeyValueStore& p) { p.SetInt("ObjectiveRewad_Overthrow", 0); });
    auto* b1 = h.scene.FindWithTag("Batsman1")->GetComponent<Batsman>();
    LevelGenerator* levels = LevelGenerator::instance;
    std::vector<double> runs;
    double hit = -1;
    int taps = 0;
    bool wasOpen = false;
    while (h.scene.time().time < 60) {
        h.Frame();
        if (GST::instance->CurrentState() == GST::GAME_START) GST::instance->NumOfWins = wins;
        if (GST::instance->CurrentState() == GST::GAME_LEVEL) {
            levels->runs.assign(static_cast<size_t>(levels->totalBalls), static_cast<float>(planned));
            levels->totalRunsRequired = 99;
            GST::instance->SetState(GST::GAME_PLAY);
        }
        if (hit < 0 && levels->currentBall == 1 && !b1->shared().canBat) hit = h.scene.time().time;
        if (hit < 0) continue;
        const double since = h.scene.time().time - hit;
        const bool open = b1->boosterOpen();
        if ((taps == 0 && since >= 0.3) || (taps > 0 && open && !wasOpen)) {
            h.Tap();
            ++taps;
        }
        wasOpen = open;
        while (static_cast<int>(runs.size()) < levels->currentRuns) runs.push_back(since);
        if (Bowl::instance->willBowl) {
            int made = 0;
            for (const double t : runs) made += t < since - 0.05 ? 1 : 0;
            return made;
        }
    }
    return -1;
}

struct Window {
    float speed = 0;   // the runners' speed as the window opened
    int frames = -1;   // frames it stayed open with no tap
    int cueLead = -1;  // frames from the crease's pale cue to the window's opening
};

// The crease glows pale (the cue that the window is coming), not yet green.
bool CueShown(const Glow* glow) {
    if (glow == nullptr || glow->rend1 == nullptr) return false;
    const Color c = glow->rend1->color;
    return c.a > 0.05f && c.g > 0.9f && c.r > 0.4f && c.r < 0.7f;
}

// The perfect-run window after `perfect` perfect runs, on a ball long enough for every run: the good
// player's taps until then, then none.
Window WindowAfter(uint64_t seed, int perfect) {
    SceneHarness h(seed, false, 0.8f,
                   [](MemoryKeyValueStore& p) { p.SetInt("ObjectiveRewad_Overthrow", 0); });
    auto* b1 = h.scene.FindWithTag("Batsman1")->GetComponent<Batsman>();
    LevelGenerator* levels = LevelGenerator::instance;
    double hit = -1;
    int taps = 0, windows = 0;
    bool wasOpen = false;
    Window w;
    const Glow* glow = h.scene.FindComponent<Glow>();
    long long cueFrame = -1;
    while (h.scene.time().time < 120) {
        h.Frame();
        if (GST::instance->CurrentState() == GST::GAME_LEVEL) {
            levels->runs.assign(static_cast<size_t>(levels->totalBalls), 4.0f);
            levels->totalRunsRequired = 99;
            Bowl::instance->fourRunBall = {20.0f, 20.5f};
            Bowl::instance->maxTime = 20.0f;
            GST::instance->SetState(GST::GAME_PLAY);
        }
        if (hit < 0 && levels->currentBall == 1 && !b1->shared().canBat) hit = h.scene.time().time;
        if (hit < 0) continue;
        const bool open = b1->boosterOpen();
        if (!open && cueFrame < 0 && CueShown(glow)) cueFrame = h.scene.time().frameCount;
        if (taps == 0 && h.scene.time().time - hit >= 0.3) {
            h.Tap();
            ++taps;
        } else if (open && !wasOpen) {
            ++windows;
            if (windows <= perfect) {
                h.Tap();
                ++taps;
            } else {
                w.speed = b1->GetSpeed();
                w.frames = 0;
                w.cueLead = cueFrame < 0 ? -1 : static_cast<int>(h.scene.time().frameCount - cueFrame);
            }
            cueFrame = -1;
        }
        if (w.frames >= 0 && open) ++w.frames;
        if (w.frames >= 0 && !open) return w;
        wasOpen = open;
    }
    return {};
}

// A person can hit the window: at least 10 frames (167 ms) at the runners' first speed and 7 at the
// fastest they reach, and the crease glows pale a few frames before it opens.
constexpr int CUE_LEAD_FRAMES = 5;
TEST(Tuning, ThePerfectWindowLastsTenFramesAtTheFirstSpeedAndSevenAtTheFastest) {
    float last = 0;
    for (int perfect = 0; perfect <= 8; ++perfect) {
        const Window w = WindowAfter(77u + static_cast<uint64_t>(perfect), perfect);
        ASSERT_GE(w.frames, 0) << "no window after " << perfect << " perfect runs";
        if (perfect > 0 && w.speed <= last) break;
        std::printf(
            "| window | after %d perfect runs | speed %.2f | %d frames | %.0f ms | cue %d frames ahead |\n",
            perfect, w.speed, w.frames, w.frames * 1000.0 / FRAME_RATE, w.cueLead);
        EXPECT_GE(w.frames, perfect == 0 ? 10 : 7) << "after " << perfect << " perfect runs";
        EXPECT_GE(w.cueLead, CUE_LEAD_FRAMES) << "the crease shows the window coming, after " << perfect;
        last = w.speed;
    }
}

// The field's data is tuned so that a ball planned at n runs gives a good player n runs, not n + 1.
// The spots and the fielders differ from seed to seed, and every other seed plays a game on a long
// win streak, whose field has four star fielders (who hit the stumps direct): over 200 seeds for
// each n, at least 97 in 100 balls come out exactly and at most 3 in 100 give a run more.
class Tuning : public testing::TestWithParam<int> {};

// A win streak that brings the most star fielders.
constexpr int STAR_STREAK = 20;

TEST_P(Tuning, ABallPlannedAtNRunsAllowsAGoodPlayerNRunsAndNotMore) {
    constexpr int SEEDS = 200;
    const int planned = GetParam();
    int exact = 0, more = 0, fewer = 0;
    for (int s = 1; s <= SEEDS; ++s) {
        const int wins = s % 2 == 0 ? STAR_STREAK : 0;
        const int made =
            RunsAllowed(static_cast<uint64_t>(s) * 7919u + static_cast<uint64_t>(planned), planned, wins);
        ASSERT_GE(made, 0) << "the ball never ended, seed " << s;
        exact += made == planned ? 1 : 0;
        more += made > planned ? 1 : 0;
        fewer += made < planned ? 1 : 0;
    }
    std::printf("| planned %d | exact %.1f %% | more %.1f %% | fewer %.1f %% | %d balls |\n", planned,
                100.0 * exact / SEEDS, 100.0 * more / SEEDS, 100.0 * fewer / SEEDS, SEEDS);
    EXPECT_GE(exact * 100, SEEDS * 97);
    EXPECT_LE(more * 100, SEEDS * 3);
}

INSTANTIATE_TEST_SUITE_P(PlannedRuns, Tuning, testing::Range(1, 5));

}  // namespace
