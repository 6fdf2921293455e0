#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "SceneHarness.h"
#include "core/GST.h"
#include "core/OverLog.h"

namespace {

std::vector<OverRecord> PlayOvers(uint64_t seed, float skill, int overs) {
    SceneHarness h(seed, true, skill);
    auto* log = h.scene.FindComponent<OverLog>();
    std::vector<OverRecord> played;
    h.RunUntil(
        [&] {
            for (OverRecord& r : log->Drain()) played.push_back(std::move(r));
            return static_cast<int>(played.size()) >= overs;
        },
        overs * 120.0);
    return played;
}

int Count(const OverRecord& r, const char* name) {
    for (const auto& [n, v] : r.counts) {
        if (n == name) return v;
    }
    return -1;
}

// Twenty overs by the built-in player, read as the over log has them and checked against the plans.
TEST(AutoPlay, TwentyOversFollowTheirPlans) {
    const std::vector<OverRecord> overs = PlayOvers(3, 0.8f, 20);
    ASSERT_EQ(overs.size(), 20u) << "the built-in player got stuck";
    int won = 0, lost = 0, streak = 0, score = 0, game = 0;
    for (const OverRecord& r : overs) {
        SCOPED_TRACE(r.ToJson());
        if (r.game != game) {
            game = r.game;
            streak = 0;
            score = 0;
        }
        // The plan: one value of 1..4 per ball, enough for the target.
        ASSERT_EQ(static_cast<int>(r.plan.size()), r.balls);
        for (const int v : r.plan) EXPECT_TRUE(v >= 1 && v <= 4);
        EXPECT_GE(std::accumulate(r.plan.begin(), r.plan.end(), 0), r.target);
        EXPECT_LE(r.ballsBowled, r.balls);
        EXPECT_GE(r.level, 0.0f);
        EXPECT_EQ(r.levelRow, static_cast<int>(r.level));
        // Won exactly when the target was reached; the streak counts the overs won in this game.
        EXPECT_EQ(r.won, r.runs >= r.target);
        if (r.won) ++streak;
        EXPECT_EQ(r.streak, streak);
        // The game's score holds every over's runs (and the bonuses on top).
        EXPECT_GE(r.totalScore, score + r.runs);
        score = r.totalScore;
        // Every count of the field is in the line.
        for (const char* name : {"sixes", "overthrows", "reviews", "wides", "perfect_runs", "slow_runs",
                                 "short_runs", "dives", "coins"}) {
            EXPECT_GE(Count(r, name), 0) << name;
        }
        // Runs come from runs taken, sixes and wides: six a six.
        EXPECT_GE(r.runs, 6 * Count(r, "sixes"));
        (r.won ? won : lost) += 1;
    }
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

struct Shares {
    double sixes = 0;      // of the balls bowled, those hit for six
    double shortRuns = 0;  // short runs per ball bowled
};

Shares PlayedShares(float skill) {
    constexpr int SEEDS = 6;
    constexpr int OVERS = 50;
    int balls = 0, sixes = 0, shortRuns = 0;
    for (int seed = 1; seed <= SEEDS; ++seed) {
        const std::vector<OverRecord> overs = PlayOvers(static_cast<uint64_t>(seed) * 31u, skill, OVERS);
        EXPECT_EQ(static_cast<int>(overs.size()), OVERS) << "the built-in player got stuck, seed " << seed;
        for (const OverRecord& r : overs) {
            balls += r.ballsBowled;
            sixes += Count(r, "sixes");
            shortRuns += Count(r, "short_runs");
        }
    }
    if (balls == 0) return {};
    return {static_cast<double>(sixes) / balls, static_cast<double>(shortRuns) / balls};
}

// The built-in player takes the power shots it earns, more readily the better it plays, and a weaker
// one taps too soon at times, turning a runner back short of his ground: the soak and the careers
// see sixes and short runs and what follows them. Shares of balls over 300 overs a skill.
TEST(AutoPlay, PlaysSixesAndShortRunsAsItsSkillHasThem) {
    const Shares fair = PlayedShares(0.5f);
    const Shares best = PlayedShares(1.0f);
    EXPECT_GE(fair.sixes, 0.01) << "a middling player earns and takes some power shots";
    EXPECT_GE(best.sixes, 0.08);
    EXPECT_GT(best.sixes, fair.sixes * 2) << "a better player earns and takes more of them";
    EXPECT_GE(fair.shortRuns, 0.02) << "a middling player makes short runs";
    EXPECT_GT(fair.shortRuns, best.shortRuns * 2) << "a better player makes fewer";
}

// The weaker the player, the more overs it loses.
TEST(AutoPlay, SloppyPlayLosesMoreOvers) {
    const auto losses = [](float skill) {
        int n = 0;
        for (const OverRecord& r : PlayOvers(4, skill, 20)) n += r.won ? 0 : 1;
        return n;
    };
    EXPECT_LT(losses(1.0f), losses(0.1f));
}

}  // namespace
