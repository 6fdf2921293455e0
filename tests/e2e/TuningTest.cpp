#include <gtest/gtest.h>

#include <vector>

#include "SceneHarness.h"
#include "core/GST.h"
#include "field/Bowl.h"
#include "levels/LevelGenerator.h"

namespace {

// A player who taps well: the first tap as soon as taps are taken, then a tap at the very moment
// each run is made (a perfect run), never stopping. Returns how many runs were made before the
// bails came off (with a stride to spare), for the first ball of an over planned at `planned`.
int RunsAllowed(uint64_t seed, int planned) {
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

// The field's data is tuned so that a ball planned at n runs gives a good player n runs, not n + 1.
// The spots and the fielders differ from seed to seed; nine balls in ten must come out exactly.
TEST(Tuning, ABallPlannedAtNRunsAllowsAGoodPlayerNRunsAndNotMore) {
    constexpr int SEEDS = 10;
    for (int planned = 1; planned <= 4; ++planned) {
        SCOPED_TRACE(planned);
        int exact = 0, more = 0;
        for (int s = 1; s <= SEEDS; ++s) {
            const int made = RunsAllowed(static_cast<uint64_t>(s) * 7919u, planned);
            ASSERT_GE(made, 0) << "the ball never ended";
            exact += made == planned ? 1 : 0;
            more += made > planned ? 1 : 0;
        }
        EXPECT_GE(exact, SEEDS * 9 / 10);
        EXPECT_LE(more, 1);
    }
}

}  // namespace
