#include <gtest/gtest.h>

#include "LaunchHarness.h"
#include "levels/LevelGenerator.h"
#include "platform/ui/ScreenParts.h"
#include "tutorial/TutGUI.h"
#include "tutorial/TutorialControl.h"

namespace {

TEST(FirstLaunch, AFreshSaveIsAskedToLearnAndNoIsRememberedWithHowToRunShownOnce) {
    DesktopApp app;
    MemoryKeyValueStore kept;
    {
        Launch h(app);
        ASSERT_TRUE(h.ToLevelScreen());
        ASSERT_TRUE(h.Asked("LEARN TO PLAY?"));
        EXPECT_EQ(ScreenParts::Text(h.ask().yesLabel), "YES, SHOW ME");
        EXPECT_EQ(h.Back(), IAndroidBackButton::TEMP) << "the question holds the back key";
        h.Press(h.ask().noButton);
        EXPECT_FALSE(h.ask().shown());
        EXPECT_EQ(h.Key("LearnToPlayAsked"), 1);
        EXPECT_EQ(TutorialControl::instance->GetState(), TutState::AllComplete);
        // The level screen shows how to run before the first ball.
        const TutGUI* overlay = h.scene.FindComponent<TutGUI>();
        ASSERT_TRUE(h.RunUntil([&] { return overlay->state() == 20; }, 3));
        EXPECT_EQ(h.Key("shownHowToRun"), 1);
        ASSERT_TRUE(h.RunUntil([&] { return h.Back() == IAndroidBackButton::MAIN_MENU; }, 10))
            << "the hint gives the level screen its key back";
        // The first over needs no ball of two runs: singles reach its target.
        const LevelGenerator* plan = LevelGenerator::instance;
        EXPECT_LE(plan->totalRunsRequired, plan->totalBalls);
        for (const char* key : {"LearnToPlayAsked", "shownHowToRun"}) kept.SetInt(key, h.Key(key));
    }
    // The next launch (no game played yet) asks nothing and shows nothing again.
    Launch again(app, 22, [&](MemoryKeyValueStore& p) {
        for (const char* key : {"LearnToPlayAsked", "shownHowToRun"}) p.SetInt(key, kept.GetInt(key));
    });
    ASSERT_TRUE(again.ToLevelScreen());
    again.Run(8);
    EXPECT_FALSE(again.ask().shown());
    EXPECT_NE(again.scene.FindComponent<TutGUI>()->state(), 20);
}

// Whatever the draw, the first over of a fresh save in the window is won by singles.
TEST(FirstLaunch, TheFirstOverOfAFreshSaveNeedsNoTwoRunBall) {
    DesktopApp app;
    for (uint64_t seed = 30; seed < 38; ++seed) {
        SCOPED_TRACE(seed);
        Launch h(app, seed);
        ASSERT_TRUE(h.ToLevelScreen());
        const LevelGenerator* plan = LevelGenerator::instance;
        EXPECT_GT(plan->totalRunsRequired, 0);
        EXPECT_LE(plan->totalRunsRequired, plan->totalBalls);
    }
}

TEST(FirstLaunch, YesRunsTheTutorialAsTheSettingsReplayDoes) {
    DesktopApp app;
    Launch h(app);
    ASSERT_TRUE(h.ToLevelScreen());
    ASSERT_TRUE(h.Asked("LEARN TO PLAY?"));
    h.Press(h.ask().yesButton);
    EXPECT_EQ(TutorialControl::instance->GetState(), TutState::FirstTime);
    EXPECT_EQ(h.Key("LearnToPlayAsked"), 1);
    EXPECT_EQ(h.Back(), IAndroidBackButton::MAIN_MENU);
    h.Press(LevelGUIControl::instance->TapButton);
    EXPECT_TRUE(h.RunUntil([&] { return h.State() == GST::GAME_PLAY; }, 10)) << "the guided over starts";
}

TEST(FirstLaunch, AnOldSaveAndTheBuiltInPlayerAreNotAsked) {
    DesktopApp app;
    Launch old(app, 23, KnowsTheGame);
    ASSERT_TRUE(old.ToLevelScreen());
    old.Run(8);
    EXPECT_FALSE(old.ask().shown());
    // A scene without the game's window (headless runs, tests) never asks.
    RecordedScreensHarness headless(24, false);
    ASSERT_TRUE(headless.RunUntil(
        [] { return RecordedScreensHarness::Shown(LevelGUIControl::instance->TapButton); }, 30));
    headless.Run(8);
    EXPECT_FALSE(headless.scene.FindComponent<AskPanel>()->shown());
}

}  // namespace
