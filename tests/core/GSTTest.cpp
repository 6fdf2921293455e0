/*
 * Checks the controller's rules one by one, mostly by setting its public fields or stored keys and
 * calling its methods directly instead of playing overs. The rules are the stars for a streak, the
 * climb of the level and its adaptation, the earning of a power shot and the bookkeeping at each
 * game over. The last two tests leave the controller out and read and write typed keys through
 * Prefs over a store in memory. Within a test the harness keeps its state from call to call, so
 * the order of the calls is part of what is checked.
 */
#include <gtest/gtest.h>

#include "core/Keys.h"
#include "core/MatchHarness.h"
#include "core/Prefs.h"

namespace {

TEST(GSTStarLevel, RisesWithTheWinStreak) {
    // The pairs sit on both sides of each step: 2 and 3, 5 and 6, 8 and 9, 14 and 15. The fourth
    // star needs 15 wins, not 12, and 99 wins show that four is the ceiling.
    const std::pair<int, int> cases[] = {{0, 0}, {2, 0}, {3, 1},  {5, 1},  {6, 2},
                                         {8, 2}, {9, 3}, {14, 3}, {15, 4}, {99, 4}};
    for (const auto& [wins, stars] : cases) EXPECT_EQ(GST::StarLevel(wins), stars) << wins << " wins";
}

class GSTTest : public ::testing::Test {
protected:
    void SetUp() override { h.Build(); }
    MatchHarness h;
};

TEST_F(GSTTest, FirstGameWithoutStrugglingUsesRows0122577) {
    std::vector<int> rows;
    // Set by hand because no ball is bowled here. The ball count matters: in the next test an over
    // without re-plans that ended on ball 1 leaves happyness unchanged.
    h.levels->currentBall = 3;
    for (int over = 0; over < 7; ++over) {
        h.gst->CalculateLevel();
        rows.push_back(h.gst->LevelRow());
    }
    // The climb rests at 2 for one over and stays at 7 once there. A single step may skip rows, as
    // from 2 to 5.
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 2, 5, 7, 7}));
    // Once the last cap is reached a new game climbs from 0 by the adapted (faster) slope.
    h.gst->currentLevel = -1;
    h.gst->CalculateLevel();
    // From -1 a step of 1.5 gives 0.5, where a step of 1 would give 0.
    EXPECT_FLOAT_EQ(h.gst->currentLevel, 0.5f);
    EXPECT_EQ(h.gst->currentSlopeNo, 2);
}

TEST_F(GSTTest, ReplanMeasureJudgesTheOverJustPlayed) {
    // The share of re-plans is held against 0.4 and 0.2: 3 in 5 is 0.6 and lowers happyness, 1 in
    // 5 is 0.2 and raises it, 1 in 3 is about 0.33 and changes nothing. No re-plan in 4 balls
    // raises it only if the over got far enough: ending on ball 4 does, on ball 1 does not.
    struct Case {
        int replans;
        int balls;
        int lastBall;
        int change;
    };
    // Twice in 5 balls is exactly 0.4: neither struggling nor comfortable.
    const Case cases[] = {{2, 5, 5, 0},  {3, 5, 5, -1}, {1, 5, 5, +1},
                          {0, 4, 4, +1}, {0, 4, 1, 0},  {1, 3, 3, 0}};
    for (const Case& c : cases) {
        // All cases share one controller, so what the previous case left has to be cleared first.
        h.gst->happyness = 0;
        h.gst->currentLevel = -1;
        h.gst->redraws = 0;
        for (int i = 0; i < c.replans; ++i) h.gst->redrawnOver(static_cast<float>(c.balls));
        h.levels->currentBall = c.lastBall;
        h.gst->CalculateLevel();
        EXPECT_EQ(h.gst->happyness, c.change) << c.replans << " re-plans in " << c.balls << " balls";
        // The measure starts from zero again, so one over's re-plans do not weigh on the next.
        EXPECT_EQ(h.gst->redraws, 0.0f);
    }
}

TEST_F(GSTTest, LevelOutsideTheTableSelectsRowZero) {
    for (float level : {-1.0f, 8.0f, 100.0f}) {
        h.gst->currentLevel = level;
        EXPECT_EQ(h.gst->LevelRow(), 0) << level;
    }
    // Level 5 has a row in the full table but not in one of three rows, so the limit must follow
    // the table's size.
    h.gst->stressTable.resize(3);
    h.gst->currentLevel = 5;
    EXPECT_EQ(h.gst->LevelRow(), 0);
}

TEST_F(GSTTest, PerfectRunsWithThresholdThreeWaitForThePowerShot) {
    // Written after Build, because the first frame has already run Start, which stores a threshold
    // of its own.
    h.prefs.SetInt("ObjectiveRewad_Sixes", 3);
    std::vector<int> counts;
    std::vector<bool> earned;
    for (int i = 0; i < 4; ++i) {
        h.gst->IncrementPerfectRuns();
        counts.push_back(h.gst->GetTotalPerfectRuns());
        earned.push_back(h.gst->ShouldSpawnPowerUp());
    }
    // The fourth perfect run is not counted, because the power shot earned by the third is still
    // waiting.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(earned, (std::vector<bool>{false, false, true, true}));
    h.gst->SetPowerShot(false);
    h.gst->ResetPerfectRuns();
    EXPECT_EQ(h.gst->GetTotalPerfectRuns(), 0);
    EXPECT_FALSE(h.gst->ShouldSpawnPowerUp());
}

TEST_F(GSTTest, PerfectRunsWithThresholdOneEarnAtOnce) {
    h.prefs.SetInt("ObjectiveRewad_Sixes", 1);
    h.gst->IncrementPerfectRuns();
    EXPECT_TRUE(h.gst->ShouldSpawnPowerUp());
    h.gst->IncrementPerfectRuns();
    EXPECT_EQ(h.gst->GetTotalPerfectRuns(), 1);
}

TEST_F(GSTTest, AStoredThresholdOfZeroDoesNotDivideByZero) {
    h.prefs.SetInt("ObjectiveRewad_Sixes", 0);
    h.gst->IncrementPerfectRuns();
    // A stored 0 acts like a threshold of 1: the first perfect run already earns the shot.
    EXPECT_TRUE(h.gst->ShouldSpawnPowerUp());
}

TEST_F(GSTTest, StartWritesThePowerShotThresholdBack) {
    // Nothing in this test wrote the key; the frame stepped by Build did, by running Start.
    EXPECT_TRUE(h.prefs.HasKey("ObjectiveRewad_Sixes"));
    EXPECT_EQ(h.prefs.GetInt("ObjectiveRewad_Sixes"), 1);
}

TEST_F(GSTTest, GameOverRotationAdvances121232) {
    std::vector<int> nums;
    for (int i = 0; i < 10; ++i) {
        // The state is already GAME_OVER from the second pass on, and setting it again still
        // advances the rotation.
        h.gst->SetState(GST::GAME_OVER);
        nums.push_back(h.prefs.GetInt("num"));
    }
    // After an opening 1, 2 the cycle 1, 2, 3, 2 repeats.
    EXPECT_EQ(nums, (std::vector<int>{1, 2, 1, 2, 3, 2, 1, 2, 3, 2}));
}

TEST_F(GSTTest, GameOversCountAdvertFollowUpsUntilAboveTwo) {
    h.prefs.SetInt("ViewAd", 1);
    h.prefs.SetInt("SeenAVideo", 1);
    h.gst->SetState(GST::GAME_OVER);
    EXPECT_EQ(h.prefs.GetInt("AdCount"), 1);
    EXPECT_EQ(h.prefs.GetInt("SeenAVideo", 9), 0);
    h.gst->SetState(GST::GAME_OVER);
    EXPECT_EQ(h.prefs.GetInt("ViewAd"), 1);
    h.gst->SetState(GST::GAME_OVER);
    EXPECT_EQ(h.prefs.GetInt("AdCount"), 3);
    EXPECT_EQ(h.prefs.GetInt("ViewAd"), 0);
    // The third game over raised the count to 3, which is above 2, and cleared ViewAd, so this
    // fourth one adds nothing.
    h.gst->SetState(GST::GAME_OVER);
    EXPECT_EQ(h.prefs.GetInt("AdCount"), 3);
}

TEST(PrefsTest, FreshInstallReadsTheIndexDefaults) {
    MemoryKeyValueStore store;
    const Prefs prefs(&store);
    // Each default listed here differs from 0 and from an empty string, so a key that lost its own
    // default would be noticed.
    EXPECT_EQ(prefs.Get(Keys::Objective_currentLevel), 1);
    EXPECT_EQ(prefs.Get(Keys::currentBattingTeam), 23);
    EXPECT_EQ(prefs.Get(Keys::ObjectiveRewad_Overthrow), 5);
    EXPECT_EQ(prefs.Get(Keys::GlobalRate), 4);
    EXPECT_EQ(prefs.Get(Keys::Scram), 2);
    EXPECT_EQ(prefs.Get(Keys::mini), 1);
    EXPECT_EQ(prefs.Get(Keys::JustStarted), 1);
    EXPECT_EQ(prefs.Get(Keys::DiveButtonActive), 1);
    EXPECT_EQ(prefs.Get(Keys::NextTargetPlayerName), "none");
    EXPECT_EQ(prefs.Get(Keys::NextTargetPlayerScore), "-1");
}

TEST(PrefsTest, EveryWriteIsSavedAndNoStoreMeansDefaults) {
    MemoryKeyValueStore store;
    const Prefs prefs(&store);
    prefs.Set(Keys::highscore, 42);
    prefs.Set(Keys::saveTime, "x");
    // One save for each Set; writes are not gathered up.
    EXPECT_EQ(store.saveCount(), 2);
    EXPECT_EQ(prefs.Get(Keys::highscore), 42);
    // Without a store a write is dropped, and a read gives the key's default: 0 for highscore, 2
    // for Scram.
    const Prefs none;
    none.Set(Keys::highscore, 7);
    EXPECT_EQ(none.Get(Keys::highscore), 0);
    EXPECT_EQ(none.Get(Keys::Scram), 2);
}

}  // namespace
