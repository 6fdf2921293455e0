#include <gtest/gtest.h>

#include <vector>

#include "PlannedMatchHarness.h"
#include "core/GST.h"
#include "core/OverCounts.h"
#include "core/OverLog.h"
#include "field/AnimatorKeeper.h"
#include "field/BallControl.h"
#include "field/Bowl.h"
#include "field/Wicket.h"
#include "field/WicketKeeperControl.h"
#include "levels/CoinSpawner.h"
#include "levels/LevelGenerator.h"
#include "platform/physics/Collider.h"
#include "ui/MeterUIscript.h"
#include "ui/SixVortle.h"

namespace {

// The real match scene with the over's plan chosen by the test and taps sent by it.
struct FieldScene : PlannedMatchHarness {
    using PlannedMatchHarness::PlannedMatchHarness;
    int Runs() const { return levels->currentRuns; }
    // With three dives in hand, both runners dive half-way through the first run.
    bool DiveOnTheFirstRun() {
        StartOver(3);
        if (!economy.Give("dive_id", 3) || !WaitForShot()) return false;
        FirstTap();
        if (!RunUntil([&] { return b1->GetPositionZ() < -0.4f; }, 3)) return false;
        Swipe();
        Run(0.1);
        return b1->isDiving && b2->isDiving;
    }
};

// The clock is read when currentBall turns 1, which is the moment of release, and again when the
// shot is seen. Both are noticed by polling, hence the tolerance of 0.05 seconds.
TEST(FieldScene, TheDeliveryReachesTheStrikerAfterOneAndAHalfSecondsAndIsStruck) {
    FieldScene f;
    f.StartOver(2);
    ASSERT_TRUE(f.RunUntil([&] { return f.levels->currentBall == 1; }, 20)) << "the bowler never released";
    const double released = f.scene.time().time;
    ASSERT_TRUE(f.WaitForShot());
    EXPECT_NEAR(f.scene.time().time - released, 1.5, 0.05);
    EXPECT_TRUE(Bowl::instance->ball->IsShown());
}

TEST(FieldScene, ABallNeverHitIsAWideAfterFiveSeconds) {
    FieldScene f;
    f.StartOver(2);
    ASSERT_TRUE(f.RunUntil([&] { return f.levels->currentBall == 1; }, 20));
    // The striker cannot reach it.
    f.b1->gameObject().GetComponent<Collider>()->SetEnabled(false);
    const double released = f.scene.time().time;
    // The limit of 8 seconds is longer than the 5 expected, so a wide that comes somewhat late
    // still reaches the time check below and fails there with its measured value.
    ASSERT_TRUE(f.RunUntil([&] { return OverCounts::instance->wides == 1; }, 8));
    EXPECT_NEAR(f.scene.time().time - released, 5.0, 0.1);
    EXPECT_EQ(f.Runs(), 1) << "a wide is a run";
    EXPECT_EQ(f.levels->currentBall, 0) << "and the ball is bowled again";
    // The ball is bowled again after the wide, and with the collider back on the striker can meet
    // it, so this ball can come to its normal end.
    f.b1->gameObject().GetComponent<Collider>()->SetEnabled(true);
    ASSERT_TRUE(f.WaitForBallEnd());
    EXPECT_EQ(f.State(), GST::GAME_PLAY) << "both batsmen home: safe";
}

TEST(FieldScene, APerfectTapRaisesTheSpeedAndALateOneResetsIt) {
    FieldScene f;
    f.StartOver(3);
    ASSERT_TRUE(f.WaitForShot());
    f.FirstTap();
    ASSERT_TRUE(f.WaitForWindow());
    EXPECT_EQ(f.Runs(), 1);
    f.Tap();
    f.Run(0.1);
    EXPECT_FLOAT_EQ(f.b1->GetSpeed(), 2.0f + f.b1->boostInc);
    EXPECT_EQ(OverCounts::instance->perfect_runs, 1);
    // The second arrival opens the window again; this time the tap comes after it has closed.
    ASSERT_TRUE(f.WaitForWindow());
    EXPECT_EQ(f.Runs(), 2);
    ASSERT_TRUE(f.RunUntil([&] { return !f.b1->boosterOpen(); }, 2));
    f.Run(0.2);
    f.Tap();
    f.Run(0.1);
    EXPECT_FLOAT_EQ(f.b1->GetSpeed(), 2.0f);
    EXPECT_EQ(OverCounts::instance->slow_runs, 1);
}

TEST(FieldScene, ATapShortOfTheStrikersCreaseTurnsTheRunnersBackAndScoresNothing) {
    FieldScene f;
    ASSERT_TRUE(f.ToASecondRunShortOfTheCrease());
    Batsman* toStriker = f.b1;
    // Taken before the tap because the first run is already booked; the turned-back run must leave
    // this number as it is.
    const int before = f.Runs();
    f.Tap();
    f.Run(0.1);
    EXPECT_EQ(OverCounts::instance->short_runs, 1);
    EXPECT_FALSE(toStriker->IsStriker()) << "turned back";
    f.Run(2.0);
    EXPECT_EQ(f.Runs(), before) << "the runner who turned back re-enters the same crease: no run";
}

TEST(FieldScene, TheCoinLiesOnTheLastPlannedRun) {
    FieldScene f;
    auto* coins = f.scene.FindWithTag("CoinSpawner")->GetComponent<CoinSpawner>();
    // Chances of 1 for coins and 0 for dives take luck out of all six entries, so whatever appears
    // under the spawner is the coin.
    coins->probabilites.assign(6, 1.0f);
    coins->diveProbs.assign(6, 0.0f);
    // Spawned pieces become children of the spawner, so counting its children tells whether
    // something was placed.
    const auto placed = [&] { return coins->transform().children().size(); };
    f.StartOver(3);
    ASSERT_TRUE(f.WaitForShot());
    f.FirstTap();
    ASSERT_TRUE(f.WaitForWindow());
    f.Run(0.5);
    EXPECT_EQ(placed(), 0u) << "after the first of three runs";
    f.Tap();
    ASSERT_TRUE(f.RunUntil([&] { return f.Runs() == 2; }, 3));
    // The coin appears only after the spawner's own delay, so the wait is taken from waitTime with
    // a small margin.
    f.Run(coins->waitTime + 0.05f);
    EXPECT_EQ(placed(), 1u) << "after the second: the third is the last planned run";
}

TEST(FieldScene, ADiveCostsExactlyOneTokenAlsoWhenTheBallEndsDuringIt) {
    for (const bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "interrupted by the end of the ball" : "a whole dive");
        FieldScene f;
        f.StartOver(2);
        ASSERT_TRUE(f.economy.Give("dive_id", 3));
        ASSERT_TRUE(f.WaitForShot());
        f.FirstTap();
        // b1 runs towards negative z, so passing -0.4 puts him beyond the middle of the pitch and
        // still short of the crease when the swipe comes.
        ASSERT_TRUE(f.RunUntil([&] { return f.b1->GetPositionZ() < -0.4f; }, 3));
        f.Swipe();
        f.Run(0.1);
        ASSERT_TRUE(f.b1->isDiving);
        if (interrupted) {
            // Ends the ball in the middle of the dive by resetting the runners directly, without
            // waiting for a throw.
            Bowl::instance->resetBatsmen(false);
            f.Run(0.5);
            EXPECT_EQ(f.b1->shared().didStartRunning, false);
            // With the 0.5 seconds above this makes 1.5, the same wait as for the whole dive, so
            // both cases are judged at the same moment.
            f.Run(1.0);
        } else {
            f.Run(1.5);
        }
        EXPECT_FALSE(f.b1->isDiving);
        // Three dives were given and two are left, although both runners dive: the pair pays one
        // token, not one each.
        EXPECT_EQ(f.economy.GetBalance("dive_id"), 2);
        EXPECT_EQ(OverCounts::instance->dives, 1);
        EXPECT_EQ(f.analytics.Count("Dive Spent"), 1) << "sent once for the pair, by the striker";
    }
}

// Where the runners stand when the bails come off decides the ball.
TEST(FieldScene, SafeOutOrACloseCallByWhereTheRunnersAreWhenTheBailsComeOff) {
    // Position and crease status are given separately, since both matter: -1.55 and home goes to
    // the third umpire as not out, -1.45 and not home goes there as out, while -1.75 and -0.5 are
    // clear enough to be decided at once.
    struct Case {
        const char* name;
        float nonStrikerZ;
        bool home;
        int state;
    } cases[] = {
        {"both home", -1.75f, true, GST::GAME_PLAY},
        {"home, just over the line", -1.55f, true, GST::GAME_THIRD_UMPIRE_NOT_OUT},
        {"short by a hair", -1.45f, false, GST::GAME_THIRD_UMPIRE_OUT},
        {"well short", -0.5f, false, GST::GAME_OVER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldScene f;
        f.StartOver(2);
        ASSERT_TRUE(f.WaitForShot());
        f.FirstTap();
        ASSERT_TRUE(f.RunUntil([&] { return f.shared().didStartRunning; }, 1));
        // The runner bound for the non-striker's end, caught where the case puts him.
        f.b1->transform().SetPosition({-0.3f, 0.12f, c.nonStrikerZ});
        // The second runner mirrors the first, so both are equally far from the crease they are
        // running to.
        f.b2->transform().SetPosition({0.3f, 0.12f, -c.nonStrikerZ});
        // No frame runs between placing the runners and breaking the wicket, so moving them cannot
        // update the crease status; it has to be set here.
        f.b1->SetCreaseStatus(c.home);
        Bowl::instance->wicketHit({0, 0, -1.85f});
        EXPECT_EQ(f.State(), c.state);
    }
}

TEST(FieldScene, AnOverthrowNeverFollowsAnotherAndNeverComesOnTheLastBall) {
    FieldScene f(5, 100);
    f.StartOver(1);
    ASSERT_TRUE(f.WaitForShot());
    ASSERT_TRUE(f.RunUntil([&] { return Bowl::instance->isOverThrow; }, 10)) << "a sure overthrow";
    EXPECT_EQ(OverCounts::instance->overthrows, 1);
    ASSERT_TRUE(f.WaitForBallEnd()) << "the second arrival is taken";
    EXPECT_EQ(OverCounts::instance->overthrows, 1);

    // The last ball of the over: no overthrow even at a sure chance.
    f.levels->currentBall = f.levels->totalBalls - 1;
    // Allows an overthrow again after the one above, so that only the last-ball rule is left to
    // prevent it.
    Wicket::canOverThrow = true;
    ASSERT_TRUE(
        f.RunUntil([&] { return f.levels->currentBall == f.levels->totalBalls && !f.shared().canBat; }, 30));
    ASSERT_TRUE(f.WaitForBallEnd());
    EXPECT_EQ(OverCounts::instance->overthrows, 1);
}

TEST(FieldScene, APowerShotFliesThroughTheCameraForSix) {
    // A player with every six-meter upgrade: one perfect run per power shot.
    FieldScene f(5, 0, [](MemoryKeyValueStore& p) { p.SetInt("ObjectiveRewad_Sixes", 1); });
    f.StartOver(2);
    ASSERT_TRUE(f.WaitForShot());
    f.FirstTap();
    ASSERT_TRUE(f.WaitForWindow());
    f.Tap();  // a perfect run earns the power shot
    ASSERT_TRUE(f.RunUntil([&] { return f.Runs() >= 2; }, 5));
    ASSERT_TRUE(f.WaitForBallEnd());
    ASSERT_TRUE(GST::instance->ShouldSpawnPowerUp());
    auto* meter = f.scene.FindComponent<MeterUIscript>();
    ASSERT_NE(meter, nullptr);
    EXPECT_FLOAT_EQ(meter->changeData, 1.0f) << "the perfect run filled the six meter";
    const int before = f.Runs();
    ASSERT_TRUE(f.RunUntil([&] { return f.shared().canBat && Bowl::instance->ball->IsShown(); }, 20));
    // The HUD's six button (shaking gives it only when the settings say so).
    for (Batsman* b : {f.b1, f.b2}) b->HitSix();
    ASSERT_TRUE(f.RunUntil([&] { return OverCounts::instance->sixes == 1; }, 20));
    EXPECT_EQ(f.Runs(), before + 6);
    EXPECT_FALSE(GST::instance->ShouldSpawnPowerUp()) << "spent";
    // Once the six has been shown the meter starts empty again, and the next perfect run fills it.
    f.Run(SixVortle::SHOW_TIME + 0.1);
    EXPECT_FLOAT_EQ(meter->changeData, 0.0f);
    ASSERT_NE(meter->ChangeUI, nullptr);
    EXPECT_FLOAT_EQ(meter->ChangeUI->transform.localScale.y, 0.0f);
}

}  // namespace

// The refused celebration is tried first: in the other order the keeper would still be in the
// celebrating state from the allowed one, and the check for the won over would fail.
TEST(FieldScene, TheKeeperCelebratesABrokenWicketOnlyWhileTheOverIsNotWon) {
    FieldScene f;
    GameObject* keeper = f.scene.FindWithTag("Keeper");
    ASSERT_NE(keeper, nullptr);
    auto* control = keeper->GetComponent<WicketKeeperControl>();
    auto* looks = keeper->GetComponent<AnimatorKeeper>();
    ASSERT_TRUE(control != nullptr && looks != nullptr);
    f.levels->gameWon = true;
    control->Celebration();
    EXPECT_NE(looks->state(), WicketKeeperControl::STATE_CELEBRATING) << "the over is already won";
    f.levels->gameWon = false;
    control->Celebration();
    EXPECT_EQ(looks->state(), WicketKeeperControl::STATE_CELEBRATING);
}

TEST(FieldScene, ADiveTokenOnThePitchGivesOneDiveToTheFirstRunnerThroughIt) {
    FieldScene f;
    f.Run(0.1);  // the catalogue is handed to the economy when the scene starts
    GameObject* token = f.scene.Instantiate("DiveToken", {0, 0.1f, 0});
    ASSERT_NE(token, nullptr);
    auto* box = token->GetComponent<Collider>();
    ASSERT_NE(box, nullptr);
    const int before = f.economy.GetBalance("dive_id");
    // The handlers are called directly, one after the other in the same frame. Switching off the
    // collider cannot hold back the second call, so the runner's own handling must refuse the
    // token.
    f.b1->OnTriggerEnter(*box);
    f.b2->OnTriggerEnter(*box);
    EXPECT_EQ(f.economy.GetBalance("dive_id"), before + 1) << "both runners pass it; one dive";
    EXPECT_EQ(f.analytics.Count("Dive Collected"), 1);
    EXPECT_FALSE(box->enabled());
}

// The two dives end at different moments (the second runner dives at the capped speed); a tap in
// that gap must turn both runners or neither, and the next delivery finds them at opposite ends.
TEST(FieldScene, ATapWhileOneRunnerIsStillDownTurnsNeither) {
    FieldScene f;
    ASSERT_TRUE(f.DiveOnTheFirstRun());
    ASSERT_TRUE(f.RunUntil([&] { return f.b1->isDiving != f.b2->isDiving; }, 3)) << "both got up together";
    const bool b1Striker = f.b1->IsStriker(), b2Striker = f.b2->IsStriker();
    ASSERT_NE(b1Striker, b2Striker);
    f.Tap();
    f.Run(1.0 / 30);
    EXPECT_NE(f.b1->IsStriker(), f.b2->IsStriker()) << "one runner turned without the other";
    EXPECT_EQ(f.b1->IsStriker(), b1Striker) << "a tap while a runner is down is not taken";
    ASSERT_TRUE(f.WaitForBallEnd());
    ASSERT_TRUE(f.RunUntil([&] { return !f.shared().canBat; }, 20)) << "the next delivery was not struck";
    EXPECT_NE(f.b1->IsStriker(), f.b2->IsStriker());
}

// A dive as the over is lost: the over's line is written then, before the runner gets up and
// gives his token, and it counts the dive all the same (once).
TEST(FieldScene, ADiveTakenAsTheOverEndsIsInThatOversLine) {
    FieldScene f;
    auto* log = f.scene.FindComponent<OverLog>();
    ASSERT_NE(log, nullptr);
    log->Drain();
    ASSERT_TRUE(f.DiveOnTheFirstRun());
    GST::instance->GoToGameOver();
    const auto count = [](const OverRecord& r, const std::string& name) {
        for (const auto& [n, v] : r.counts) {
            if (n == name) return v;
        }
        return -1;
    };
    std::vector<OverRecord> overs = log->Drain();
    ASSERT_EQ(overs.size(), 1u);
    EXPECT_EQ(count(overs[0], "dives"), 1);
    EXPECT_EQ(f.economy.GetBalance("dive_id"), 3) << "the token is still to be given";
    f.Run(3);
    EXPECT_EQ(f.economy.GetBalance("dive_id"), 2) << "one token for the one dive";
    for (const OverRecord& r : log->Drain()) EXPECT_EQ(count(r, "dives"), 0) << "not counted again later";
}
