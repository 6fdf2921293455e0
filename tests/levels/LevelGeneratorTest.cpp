/*
 * Tests how an over is planned ball by ball and how that plan changes as runs are scored. The
 * PlanDrawer cases check the static functions: listing the ways to split a sum, drawing one at
 * random and deciding whether replanning is worthwhile. The LevelGeneratorTest cases set up an
 * over directly, bowl through MatchHarness and end the ball through redrawOver, which spends spare
 * runs, replans or loses the game. Results are read from the generator's fields, the game state
 * and the logged analytics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "core/MatchHarness.h"
#include "core/StressData.h"
#include "platform/runtime/Random.h"

namespace {

int Sum(const std::vector<int>& v) {
    return std::accumulate(v.begin(), v.end(), 0);
}

TEST(PlanDrawer, WaysOfASumAreListedOnceEachInBuildOrder) {
    const std::vector<std::vector<int>> four = {{1, 1, 1, 1}, {1, 1, 2}, {1, 3}, {2, 2}, {4}};
    EXPECT_EQ(LevelGenerator::GetSumWays(4), four);
    // Zero has one way, the empty list, which differs from having no way at all.
    EXPECT_EQ(LevelGenerator::GetSumWays(0), (std::vector<std::vector<int>>{{}}));
}

TEST(PlanDrawer, TwelveInThreeIsAlwaysFourFourFour) {
    Random random(3);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(LevelGenerator::randomList(3, 12, random), (std::vector<int>{4, 4, 4}));
}

TEST(PlanDrawer, NoWayGivesTheFailurePlan) {
    Random random(3);
    // Each ball carries 1 to 4 runs, so 3 balls cover 3 to 12 and 5 balls at most 20. Zero balls
    // with zero runs also fails, although GetSumWays(0) does list an empty way.
    const std::pair<int, int> impossible[] = {{3, 14}, {3, 2}, {0, 0}, {5, 21}, {2, -1}};
    for (const auto& [balls, runs] : impossible) {
        EXPECT_EQ(LevelGenerator::randomList(balls, runs, random), (std::vector<int>{-1}))
            << balls << " " << runs;
    }
}

TEST(PlanDrawer, SumsAndPartCountsAreAlwaysRight) {
    Random random(11);
    for (int balls = 1; balls <= 8; ++balls) {
        // From one run a ball up to four a ball is exactly the span where a plan exists, so the
        // failure plan must not turn up here.
        for (int runs = balls; runs <= 4 * balls; ++runs) {
            const std::vector<int> plan = LevelGenerator::randomList(balls, runs, random);
            ASSERT_EQ(static_cast<int>(plan.size()), balls);
            EXPECT_EQ(Sum(plan), runs);
            for (int v : plan) EXPECT_TRUE(v >= 1 && v <= 4);
        }
    }
}

TEST(PlanDrawer, EveryWayIsEquallyLikely) {
    // 99.9 % quantiles of the chi-square distribution by degrees of freedom.
    const double critical[] = {0, 10.83, 13.82, 16.27, 18.47, 20.52, 22.46, 24.32, 26.12, 27.88, 29.59};
    const std::pair<int, int> overs[] = {{4, 10}, {5, 12}, {6, 15}};
    for (const auto& [balls, runs] : overs) {
        std::map<std::vector<int>, int> seen;
        for (const auto& w : LevelGenerator::GetSumWays(runs)) {
            // Ways start at zero so that one never drawn still adds its full share to the
            // statistic.
            if (static_cast<int>(w.size()) == balls) seen[w] = 0;
        }
        ASSERT_GE(seen.size(), 2u);
        // The table ends at 10 degrees of freedom, which means 11 ways; more would read past its
        // end.
        ASSERT_LE(seen.size(), 11u);
        // The fixed seed makes the draws repeatable, so the test cannot fail by chance from one
        // run to the next.
        Random random(2024);
        // This gives 400 expected draws a way. Ten runs in 4 balls has five ways, so 2000 draws,
        // and with 4 degrees of freedom the limit is 18.47.
        const int draws = 400 * static_cast<int>(seen.size());
        for (int i = 0; i < draws; ++i) {
            std::vector<int> plan = LevelGenerator::randomList(balls, runs, random);
            // The ways are listed in rising order, so the plan is sorted to match its way whatever
            // order the balls were drawn in.
            std::sort(plan.begin(), plan.end());
            ASSERT_TRUE(seen.contains(plan));
            ++seen[plan];
        }
        const double expected = static_cast<double>(draws) / static_cast<double>(seen.size());
        double chi = 0;
        for (const auto& [way, n] : seen) chi += (n - expected) * (n - expected) / expected;
        EXPECT_LT(chi, critical[seen.size() - 1]) << balls << " balls, " << runs << " runs";
    }
}

TEST(PlanDrawer, ReplanningStopsAtTheGiveUpThreshold) {
    struct Case {
        int needed, ballsLeft;
        bool worth;
    };
    // The limit of 5 is runs needed per ball and is itself excluded: 9 in 2 is 4.5 and passes, 10
    // in 2 is exactly 5 and fails, and likewise 14 and 15 in 3.
    const Case cases[] = {{9, 2, true},  {10, 2, false}, {8, 2, true},
                          {14, 3, true}, {15, 3, false}, {0, 3, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelGenerator::WorthReplanning(5, c.needed, c.ballsLeft), c.worth)
            << c.needed << "/" << c.ballsLeft;
    }
}

TEST(StressTable, EveryRowAlwaysHasAPlanAndDifficultyRisesGently) {
    const std::vector<StressData> table = StressData::LoadTable();
    ASSERT_GE(table.size(), 8u);
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_TRUE(table[i].AlwaysPlannable()) << "row " << i;
        // The first row has no row before it to compare with.
        if (i == 0) continue;
        EXPECT_GE(table[i].minSR, table[i - 1].minSR) << "row " << i;
        EXPECT_GE(table[i].maxSR, table[i - 1].maxSR) << "row " << i;
        EXPECT_LE(table[i].maxSR - table[i - 1].maxSR, 0.5f) << "row " << i;
    }
    // A row that must fail shows that the check in the loop above can answer false.
    const StressData tooMuch{3.5f, 4.0f, 3, 4, 2, 3};
    EXPECT_FALSE(tooMuch.AlwaysPlannable());
}

class LevelGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Build();
        // Winning and losing are judged by state changes below, so each case starts from normal
        // play.
        h.gst->SetState(GST::GAME_PLAY);
    }
    // An over of `balls` with this plan and target, as if generated.
    void Over(std::vector<float> plan, int target, int extras) {
        LevelGenerator& g = *h.levels;
        g.runs = std::move(plan);
        g.runsTaken.clear();
        // The count is taken from g.runs because plan has already been moved from.
        g.totalBalls = static_cast<int>(g.runs.size());
        g.totalRunsRequired = target;
        g.extras = extras;
        g.currentBall = 0;
        g.currentRuns = 0;
        g.gameWon = false;
    }
    void EndBall() {
        bool showThird = true;
        h.levels->redrawOver(showThird);
    }
    MatchHarness h;
};

TEST_F(LevelGeneratorTest, GeneratedOverOfTenInThreeWithTwoExtraIsFourFourFour) {
    // 3.34 runs a ball over 3 balls is about 10; with 2 spare runs the plan must hold 12, and
    // three balls can do that only as 4, 4, 4.
    h.levels->generateLevel(3.34f, 3, 2, 5, 0);
    EXPECT_EQ(h.levels->totalRunsRequired, 10);
    EXPECT_EQ(h.levels->totalBalls, 3);
    EXPECT_EQ(h.levels->runs, (std::vector<float>{4, 4, 4}));
    EXPECT_EQ(h.levels->extras, 2);
}

TEST_F(LevelGeneratorTest, OverWithNoPlanBowlsOneBallAndIsLost) {
    // 4 a ball over 3 balls is 12, and the 2 spare runs make 14, more than the 12 that three balls
    // can carry.
    h.levels->generateLevel(4.0f, 3, 2, 5, 0);
    EXPECT_EQ(h.levels->runs, (std::vector<float>{-1}));
    h.BowlAndScore(1);
    EXPECT_EQ(h.levels->currentBall, 1);
    // A further throw must not advance the count, as the failure plan holds a single entry.
    h.levels->ThrowBall();
    EXPECT_EQ(h.levels->currentBall, 1);
    EndBall();
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_OVER);
}

TEST_F(LevelGeneratorTest, WithTwoBallsLeftAndEightNeededTheRestIsReplanned) {
    Over({4, 4, 4, 4}, 14, 0);
    h.BowlAndScore(3);
    h.BowlAndScore(3);
    EndBall();
    // 8 runs in 2 balls can only be 4 and 4, so the new plan looks like the old one. The redraw
    // count, 1/4 for a four-ball over, is what shows that a replan took place.
    EXPECT_EQ(h.levels->runs, (std::vector<float>{4, 4, 4, 4}));
    EXPECT_FLOAT_EQ(h.gst->redraws, 0.25f);
}

TEST_F(LevelGeneratorTest, WithTwoBallsLeftAndTenNeededNoReplanIsTried) {
    // Two singles leave 10 to get from 2 balls, exactly 5 a ball, which is where replanning stops.
    // The second ball fell short of its 2, and a spare run is spent all the same.
    Over({1, 2, 4, 4}, 12, 3);
    h.BowlAndScore(1);
    h.BowlAndScore(1);
    EndBall();
    EXPECT_EQ(h.levels->runs, (std::vector<float>{1, 2, 4, 4}));
    EXPECT_FLOAT_EQ(h.gst->redraws, 0.0f);
    EXPECT_EQ(h.levels->extras, 2);
}

TEST_F(LevelGeneratorTest, AFullyTakenBallNeverReplans) {
    // 13 runs from 5 balls would be well within the limit, so it is the fully scored ball that
    // prevents the replan.
    Over({1, 1, 1, 4, 4, 4}, 14, 1);
    h.BowlAndScore(1);
    EndBall();
    EXPECT_EQ(h.levels->runs, (std::vector<float>{1, 1, 1, 4, 4, 4}));
    EXPECT_FLOAT_EQ(h.gst->redraws, 0.0f);
}

TEST_F(LevelGeneratorTest, AShortBallReplansTheRestWithTheSpareRuns) {
    Over({2, 2, 2, 2, 2}, 8, 2);
    h.BowlAndScore(1);
    EndBall();
    EXPECT_EQ(h.levels->extras, 1);
    // 4 balls left must now allow 8 + 1 - 1 = 8 runs.
    const std::vector<int> rest(h.levels->runs.begin() + 1, h.levels->runs.end());
    EXPECT_EQ(Sum(rest), 8);
    EXPECT_FLOAT_EQ(h.gst->redraws, 0.2f);
}

TEST_F(LevelGeneratorTest, TheLastBallAllowsExactlyWhatIsNeeded) {
    Over({1, 1, 4}, 8, 0);
    h.BowlAndScore(1);
    EndBall();
    h.BowlAndScore(1);
    EndBall();
    // 8 - 2 leaves 6 for one ball. That is above the usual 4 a ball, yet the last ball is raised
    // to it so the over can still be won.
    EXPECT_EQ(h.levels->runs.back(), 6.0f);
    EXPECT_EQ(h.bowler->bowled.size(), 2u);
    h.levels->ThrowBall();
    EXPECT_EQ(h.bowler->bowled.back(), 6.0f);
}

TEST_F(LevelGeneratorTest, TheWinningRunIsNotBookedOnTheBall) {
    Over({2, 2}, 3, 1);
    h.BowlAndScore(2);
    EndBall();
    h.BowlAndScore(1);
    EXPECT_TRUE(h.levels->gameWon);
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_WON);
    // The ball's entry stays 0 although the score below counts the run: 2 + 1 = 3.
    EXPECT_EQ(h.levels->runsTaken, (std::vector<int>{2, 0}));
    EXPECT_EQ(h.gst->GetStreak(), 1);
    EXPECT_EQ(h.gst->GetScore(), 3);
}

TEST_F(LevelGeneratorTest, ARunAfterTheOverWasLostDoesNotWinIt) {
    Over({2}, 2, 0);
    h.BowlAndScore(1);
    EndBall();
    ASSERT_EQ(h.gst->CurrentState(), GST::GAME_OVER);
    // This would bring the runs to the target of 2, so only the lost state keeps it from counting
    // as a win.
    h.levels->incrementScore(1);
    EXPECT_FALSE(h.levels->gameWon);
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_OVER);
}

TEST_F(LevelGeneratorTest, AWideIsBowledAgain) {
    Over({2, 2, 2}, 6, 0);
    h.BowlAndScore(0);
    EXPECT_EQ(h.levels->currentBall, 1);
    h.levels->ThrowBall();
    // The wide adds one run and takes the ball count back from 2 to 1, so the next throw bowls the
    // same entry of the plan again.
    h.levels->WideBall();
    EXPECT_EQ(h.levels->currentBall, 1);
    EXPECT_EQ(h.levels->currentRuns, 1);
    h.levels->ThrowBall();
    EXPECT_EQ(h.levels->currentBall, 2);
    EXPECT_EQ(h.bowler->bowled, (std::vector<float>{2, 2, 2}));
}

TEST_F(LevelGeneratorTest, ExtrasFallByOnePerShortBallAndNeverBelowZero) {
    Over({1, 1, 1, 1, 1, 1}, 6, 2);
    std::vector<int> extras;
    for (int ball = 0; ball < 4; ++ball) {
        h.BowlAndScore(ball == 0 ? 1 : 0);
        EndBall();
        extras.push_back(h.levels->extras);
    }
    // The 2 spare runs are gone after the second ball; two more scoreless balls must leave the
    // value at 0 and not push it negative.
    EXPECT_EQ(extras, (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(LevelGeneratorTest, ShortBallsAreReportedToAnalytics) {
    Over({3, 3, 3}, 8, 1);
    // 1 run from a ball planned for 3 gives the reported difference of 2.
    h.BowlAndScore(1);
    EndBall();
    EXPECT_EQ(h.analytics.Count("Runs Scored:1"), 1);
    EXPECT_EQ(h.analytics.Count("Runs Generated:3"), 1);
    EXPECT_EQ(h.analytics.Count("Difference:2"), 1);
}

TEST_F(LevelGeneratorTest, LosingClearsTheReviewKeysAndReportsTheBallOfARunOut) {
    h.prefs.SetInt("drsOneTime", 1);
    h.prefs.SetInt("drsDecision", 1);
    Over({3, 2}, 4, 1);
    h.BowlAndScore(1);
    h.levels->lostGame(1);
    // The default of 9 tells a key that was written as 0 from one that is missing.
    EXPECT_EQ(h.prefs.GetInt("drsOneTime", 9), 0);
    EXPECT_EQ(h.prefs.GetInt("drsDecision", 9), 0);
    // The number reported is the planned value of the ball, 3, not the run scored on it.
    EXPECT_EQ(h.analytics.Count("Got Out On:3"), 1);
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_OVER);
}

TEST_F(LevelGeneratorTest, PerfectAndSlowRunsAreReportedOnlyWhileTheBallHasRunsLeft) {
    Over({2, 2, 2}, 5, 1);
    h.BowlAndScore(1);
    h.levels->TookPerfectRun();
    h.levels->TookNormalRun();
    // This second run uses up the ball's planned 2, so the perfect run reported next must not be
    // counted.
    h.levels->incrementScore(1);
    h.levels->TookPerfectRun();
    EXPECT_EQ(h.analytics.Count("Took Perfect Run"), 1);
    EXPECT_EQ(h.analytics.Count("Took Normal Run"), 1);
    EXPECT_EQ(h.levels->_countNormalRuns_Objectives, 1);
}

TEST_F(LevelGeneratorTest, FourRunsOnOneBallAreCountedOnce) {
    Over({4, 4}, 8, 0);
    h.levels->ThrowBall();
    for (int i = 0; i < 3; ++i) h.levels->incrementScore(1);
    EXPECT_FALSE(h.levels->isFourRunsTaken);
    h.levels->incrementScore(1);
    EXPECT_TRUE(h.levels->isFourRunsTaken);
    // A fifth run on the same ball leaves the count at 4; only the next throw clears the count and
    // the flag.
    h.levels->incrementScore(1);
    EXPECT_EQ(h.levels->tempRunCount, 4);
    EndBall();
    h.levels->ThrowBall();
    EXPECT_FALSE(h.levels->isFourRunsTaken);
    EXPECT_EQ(h.levels->tempRunCount, 0);
}

TEST_F(LevelGeneratorTest, IsLastBallMeansABallIsStillToCome) {
    Over({1, 1}, 4, 0);
    // The answer stays true while a throw remains: with 0 and 1 of the 2 balls thrown, but not
    // after the second.
    EXPECT_TRUE(h.levels->isLastBall());
    h.levels->ThrowBall();
    EXPECT_TRUE(h.levels->isLastBall());
    h.levels->ThrowBall();
    EXPECT_FALSE(h.levels->isLastBall());
}

}  // namespace
