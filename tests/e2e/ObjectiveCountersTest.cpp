#include <gtest/gtest.h>

#include <array>
#include <string>

#include "PlannedMatchHarness.h"
#include "SceneHarness.h"
#include "core/GST.h"
#include "core/Keys.h"
#include "field/BallControl.h"
#include "field/Batsman.h"
#include "field/Bowl.h"
#include "levels/LevelGenerator.h"
#include "platform/ui/UIButton.h"
#include "ui/HUDControl.h"

namespace {

// Objectives running, with a set whose three slots watch these kinds, each for a target of 1; the
// slots marked done are complete already.
struct WatchedKinds {
    std::array<int, 3> kinds;
    std::array<bool, 3> done{};
    void operator()(MemoryKeyValueStore& p) const {
        p.SetInt("Objective_GameOn", 1);
        p.SetInt("tempObjectiveDone", 1);
        p.SetInt("Objective_starts", 1);
        p.SetString("nextDayInString", "2999-01-01T11:00:00");
        for (int n = 1; n <= 3; ++n) {
            p.SetInt(Keys::ObjectiveSlot(n, "Number"), kinds[n - 1]);
            p.SetInt(Keys::ObjectiveSlot(n, "Details"), 1);
            if (done[n - 1]) p.SetInt(Keys::ObjectiveSlot(n, "Complete"), 1);
        }
    }
};

// The match played by hand, with the three slots watching the counters this test drives: sixes
// today, short runs today and runs today.
struct CountedMatch : PlannedMatchHarness {
    CountedMatch() : PlannedMatchHarness(5, 0, WatchedKinds{{2, 20, 0}}) {}
    int Int(const std::string& key) const { return prefs.GetInt(key, 0); }
};

TEST(ObjectiveCounters, ASixFromTheSixButtonCountsForTheDayTheGameAndTheStrikersHand) {
    CountedMatch f;
    f.StartOver(2);
    ASSERT_TRUE(f.WaitForShot());
    f.FirstTap();
    ASSERT_TRUE(f.WaitForWindow());
    f.Tap();  // a perfect run earns the power shot
    ASSERT_TRUE(f.RunUntil([&] { return Bowl::instance->willBowl; }, 20));
    // The old ball's end is not enough: the button is pressed only when the next ball is shown and
    // can be hit.
    ASSERT_TRUE(f.RunUntil([&] { return f.b1->shared().canBat && Bowl::instance->ball->IsShown(); }, 20));
    EXPECT_EQ(f.Int("sixPerDay"), 0);
    const bool rightHanded = f.levels->GetBatsmenSide() == 1;
    UIButton* six = HUDControl::instance->sixButton->GetComponent<UIButton>();
    ASSERT_TRUE(six != nullptr && six->onClick);
    six->onClick();
    ASSERT_TRUE(f.RunUntil([&] { return f.Int("sixPerDay") == 1; }, 10)) << "the six was never counted";
    // One more second of play gives a second count of the same six time to show.
    f.Run(1);
    EXPECT_EQ(f.Int("sixPerDay"), 1) << "one six, counted once";
    EXPECT_EQ(f.Int("sixPerGame"), 1);
    EXPECT_EQ(f.Int("rightHandBatsmanSixesPerDay"), rightHanded ? 1 : 0);
    EXPECT_EQ(f.Int("leftHandBatsmanSixesPerDay"), rightHanded ? 0 : 1);
    EXPECT_EQ(f.Int(Keys::ObjectiveSlot(1, "Data")), 1) << "the sixes slot follows its counter";
    EXPECT_GE(f.Int("perfectPerDay"), 1);
    EXPECT_GE(f.Int("scorePerDay"), 1);
    EXPECT_EQ(f.Int(Keys::ObjectiveSlot(3, "Data")), f.Int("scorePerDay"));
}

TEST(ObjectiveCounters, AShortRunCountsForTheDayAndTheGame) {
    CountedMatch f;
    ASSERT_TRUE(f.ToASecondRunShortOfTheCrease());
    EXPECT_EQ(f.Int("shortRunsPerDay"), 0);
    f.Tap();
    f.Run(0.1);
    EXPECT_EQ(f.Int("shortRunsPerDay"), 1);
    EXPECT_EQ(f.Int("shortRunsPerGame"), 1);
    EXPECT_EQ(f.Int(Keys::ObjectiveSlot(2, "Data")), 1) << "the short-run slot follows its counter";
}

// The dot balls the built-in player's games make, watched from outside frame by frame: a legal ball
// runs from its bowling to the next ball or the end of its over, and is a dot ball when no run was
// credited in between (a wide is no ball of the over).
struct DotBallWatch {
    int balls = 0;
    int dots = 0;
    bool open = false;
    int startRuns = 0;
    int lastBall = 0;
    int lastState = 0;

    void Close(int runs) {
        if (!open) return;
        open = false;
        ++balls;
        if (runs == startRuns) ++dots;
    }
    void See(const LevelGenerator& levels, int state, int runsBefore) {
        const int ball = levels.currentBall;
        const bool overEnded = (state == GST::GAME_OVER || state == GST::GAME_WON) && state != lastState;
        if (overEnded) Close(levels.currentRuns);
        if (ball > lastBall && ball > 0) {
            Close(runsBefore);
            open = true;
            startRuns = levels.currentRuns;
        } else if (ball < lastBall && ball > 0) {
            open = false;  // a wide: the ball is bowled again
        }
        lastBall = ball;
        lastState = state;
    }
};

TEST(ObjectiveCounters, ADotBallIsALegalBallThatEndsWithNoRun) {
    for (const uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        SceneHarness h(seed, true, 0.5f);
        DotBallWatch watch;
        int runsBefore = 0;
        int overs = 0;
        for (int frame = 0; frame < 60 * 60 * 30 && overs < 40; ++frame) {
            h.Frame();
            const LevelGenerator& levels = *LevelGenerator::instance;
            const int state = GST::instance->CurrentState();
            if (state != watch.lastState && (state == GST::GAME_OVER || state == GST::GAME_WON)) ++overs;
            watch.See(levels, state, runsBefore);
            runsBefore = levels.currentRuns;
        }
        ASSERT_GE(overs, 20) << "the built-in player got stuck";
        EXPECT_GT(watch.dots, 0) << "no dot ball to count";
        EXPECT_GT(watch.balls - watch.dots, watch.dots) << "balls with runs are the most";
        EXPECT_EQ(h.prefs.GetInt("playDotBallsPerDay", 0), watch.dots);
    }
}

// Runs in a game as its only objective (the other two slots long done): reached on the game's last
// ball, it is completed though no delivery follows, and stays complete when the next game zeroes it.
TEST(ObjectiveCounters, APerGameObjectiveReachedOnTheGamesLastBallIsNotLost) {
    PlannedMatchHarness f(5, 0, WatchedKinds{{2, 20, 1}, {true, true, false}});
    f.StartOver(1);
    ASSERT_TRUE(f.WaitForShot());
    f.FirstTap();
    ASSERT_TRUE(f.RunUntil([&] { return f.prefs.GetInt("scorePerGame", 0) >= 1; }, 10));
    EXPECT_EQ(f.prefs.GetInt(Keys::ObjectiveSlot(3, "Complete"), 0), 0) << "no delivery has checked it yet";
    GST::instance->GoToGameOver();
    f.Run(3);
    EXPECT_EQ(f.prefs.GetInt(Keys::ObjectiveSlot(3, "Complete"), 0), 1) << "checked when the game is over";

    // Unchecked at the game over (say the save was from before): the next game's start checks first.
    f.prefs.SetInt(Keys::ObjectiveSlot(3, "Complete"), 0);
    GST::instance->SetState(GST::GAME_START);
    f.Frame();
    EXPECT_EQ(f.prefs.GetInt("scorePerGame", -1), 0) << "the new game starts its count at zero";
    EXPECT_EQ(f.prefs.GetInt(Keys::ObjectiveSlot(3, "Complete"), 0), 1);
}

}  // namespace
