#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "SceneHarness.h"
#include "app/MatchInvariants.h"
#include "core/GST.h"
#include "core/OverLog.h"

namespace {

constexpr int OVERS = 60;
// Per frame of a ball in play, the chance of a stray touch: about three a second.
constexpr double STRAY_TOUCH_CHANCE = 0.05;
constexpr double SWIPE_SHARE = 0.3;

struct SoakRun {
    int overs = 0;
    long long deliveries = 0;
    std::vector<std::string> broken;
};

// The built-in player plays game after game through every screen; on top of its own taps, stray
// taps and swipes land at any moment of a ball (mid-run, mid-dive, as a runner gets up), with dives
// to spend. Every rule of the match is checked after every frame.
SoakRun PlaySoak(uint64_t seed) {
    SceneHarness h(seed, true, 0.8f);
    MatchInvariants rules(h.scene);
    auto* log = h.scene.FindComponent<OverLog>();
    h.Frame();
    h.economy.Give("dive_id", 100000);
    std::mt19937 stray(static_cast<uint32_t>(seed));
    std::uniform_real_distribution<double> chance(0, 1);
    SoakRun run;
    h.RunUntil(
        [&] {
            run.overs += static_cast<int>(log->Drain().size());
            for (std::string& b : rules.CheckFrame()) run.broken.push_back(std::move(b));
            const GST* gst = GST::instance;
            const Batsman* b1 = h.scene.FindWithTag("Batsman1")->GetComponent<Batsman>();
            if (gst->CurrentState() == GST::GAME_PLAY && !b1->shared().canBat &&
                chance(stray) < STRAY_TOUCH_CHANCE) {
                if (chance(stray) < SWIPE_SHARE) {
                    h.Swipe();
                } else {
                    h.Tap();
                }
            }
            return run.overs >= OVERS || run.broken.size() >= 5;
        },
        OVERS * MatchInvariants::MAX_OVER_GAME_SECONDS);
    run.deliveries = rules.deliveriesChecked();
    return run;
}

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, EveryRuleOfTheMatchHoldsAfterEveryFrameOfSixtyOvers) {
    const SoakRun run = PlaySoak(static_cast<uint64_t>(GetParam()));
    for (const std::string& b : run.broken) ADD_FAILURE() << b;
    EXPECT_EQ(run.overs, OVERS) << "the run stopped short";
    EXPECT_GT(run.deliveries, OVERS) << "every over has at least one delivery";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Range(1, 9));

}  // namespace
