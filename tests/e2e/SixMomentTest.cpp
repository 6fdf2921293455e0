#include <gtest/gtest.h>

#include <cstdio>

#include "SceneHarness.h"
#include "core/GST.h"
#include "field/Batsman.h"
#include "platform/runtime/GameObject.h"
#include "ui/SixVortle.h"

namespace {

struct SixMoment {
    double shown = -1;    // the commentator's "SIX!" appears
    double counted = -1;  // the score goes up by six
    double gone = -1;     // the commentator has left
};

// The first few sixes of a seeded autoplay run, as the player sees and scores them.
std::vector<SixMoment> WatchSixes(uint64_t seed, int wanted) {
    SceneHarness h(seed, true, 1.0f);
    const auto* call = h.scene.FindComponent<SixVortle>();
    const GameObject* vortle = call != nullptr ? &call->gameObject() : nullptr;
    std::vector<SixMoment> sixes;
    bool wasShown = false;
    int lastScore = 0;
    h.RunUntil(
        [&] {
            const double now = h.scene.time().time;
            // A power shot whenever one is earned: the six button, as a player presses it.
            if (GST::instance != nullptr && GST::instance->ShouldSpawnPowerUp()) {
                for (const char* tag : {"Batsman1", "Batsman2"}) {
                    if (GameObject* o = h.scene.FindWithTag(tag)) o->GetComponent<Batsman>()->HitSix();
                }
            }
            const bool shown = vortle != nullptr && vortle->activeInHierarchy();
            if (shown && !wasShown) sixes.push_back({now, -1, -1});
            if (!shown && wasShown && !sixes.empty()) sixes.back().gone = now;
            wasShown = shown;
            const int score = GST::instance != nullptr ? GST::instance->GetScore() : 0;
            if (score >= lastScore + 6 && !sixes.empty() && sixes.back().counted < 0)
                sixes.back().counted = now;
            lastScore = score;
            return static_cast<int>(sixes.size()) > wanted;
        },
        600);
    if (static_cast<int>(sixes.size()) > wanted) sixes.pop_back();
    return sixes;
}

// A six counts as the commentator calls it, and his call stays up long enough to be read.
TEST(SixMoment, TheScoreCountsWhenSixShowsAndTheCallStaysReadable) {
    for (const uint64_t seed : {3ull, 7ull, 11ull}) {
        SCOPED_TRACE(seed);
        const std::vector<SixMoment> sixes = WatchSixes(seed, 3);
        ASSERT_EQ(sixes.size(), 3u) << "the built-in player hit too few sixes";
        for (const SixMoment& s : sixes) {
            std::printf("seed %llu: SIX! at %.2f s, counted %.2f s later, shown for %.2f s\n",
                        static_cast<unsigned long long>(seed), s.shown, s.counted - s.shown,
                        s.gone - s.shown);
            ASSERT_GE(s.counted, s.shown);
            EXPECT_LE(s.counted - s.shown, 0.2);
            EXPECT_GE(s.gone - s.shown, 0.6);
        }
    }
}

}  // namespace
