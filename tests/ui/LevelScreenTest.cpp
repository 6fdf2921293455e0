#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenShots.h"
#include "ScreensHarness.h"
#include "core/Keys.h"
#include "levels/TimeControl.h"
#include "scene/ScreensAssembly.h"
#include "ui/KeyChoice.h"

namespace {

bool TapShown(const ScreensHarness& h) {
    return ScreensHarness::Visible(h.level().TapButton);
}

// The level screen is whole: the tap button is up and the menu buttons have slid in.
bool MenuIn(const ScreensHarness& h) {
    return TapShown(h) && h.level().menuIn();
}

// From launch: the intro, then the level screen of the first over, which waits on the tap button;
// the tap starts play and the HUD shows the over.
TEST(LevelScreen, FirstOverEndsOnTheTapButtonAndTheTapStartsPlay) {
    ScreensHarness h;
    ASSERT_TRUE(h.RunUntil([&] { return TapShown(h); }, 20)) << "the tap button never came";
    EXPECT_EQ(h.gst().CurrentState(), GST::GAME_LEVEL);
    // The menu buttons come in after it.
    ASSERT_TRUE(h.RunUntil([&] { return ScreensHarness::Visible(h.level().SettingPlay); }, 5));
    EXPECT_TRUE(ScreensHarness::Visible(h.level().GetReady));
    EXPECT_TRUE(ScreensHarness::Visible(h.level().TeamQuad));
    EXPECT_FALSE(ScreensHarness::TextOf(h.level().vs).empty()) << "the match caption";
    EXPECT_TRUE(ScreensHarness::Visible(h.level().StoreButton));
    EXPECT_FALSE(ScreensHarness::Visible(h.hud().hud));
    // It waits: nothing starts by itself.
    h.Run(10);
    EXPECT_EQ(h.gst().CurrentState(), GST::GAME_LEVEL);

    h.TapOn(h.level().TapButton);
    EXPECT_EQ(h.gst().CurrentState(), GST::GAME_PLAY);
    h.Run(0.5);
    EXPECT_TRUE(ScreensHarness::Visible(h.hud().hud));
    EXPECT_FALSE(ScreensHarness::Visible(h.level().screen));
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().UpRequiredScore), std::to_string(h.hud().totalRunsRequired));
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().UpBallLeft), std::to_string(h.hud().totalBalls));
    EXPECT_GT(h.hud().totalBalls, 0);
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().currentScore), "0");
}

// After an over the built-in player has won, the celebration shows with the streak, and the next over
// starts by itself: the tap button never comes up (the built-in player would press it if it did).
TEST(LevelScreen, AfterAWinTheNextOverStartsByItself) {
    ScreensHarness h(5, {}, true);
    ASSERT_TRUE(h.RunUntil([&] { return h.gst().CurrentState() == GST::GAME_WON; }, 300))
        << "no over was won";
    const double wonAt = h.scene.time().time;
    const int streak = h.gst().GetStreak();
    bool tapSeen = false, wonSeen = false;
    std::string shownStreak;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            tapSeen = tapSeen || TapShown(h);
            if (ScreensHarness::Visible(h.level().YouWon)) {
                wonSeen = true;
                shownStreak = ScreensHarness::TextOf(h.level().WinNum);
            }
            return h.gst().CurrentState() == GST::GAME_PLAY;
        },
        30))
        << "the next over did not start by itself";
    EXPECT_TRUE(wonSeen) << "YOU WON was never shown";
    EXPECT_EQ(shownStreak, std::to_string(streak));
    EXPECT_FALSE(tapSeen);
    // The celebration is seen whole before the next over comes.
    EXPECT_GT(h.scene.time().time - wonAt, 2.5);
}

// The sign-in prompt holds the sequence: no menu buttons, no tap button, until it is answered.
TEST(LevelScreen, TheSignInPromptHoldsTheSequenceUntilAnswered) {
    ScreensHarness h(5, [](MemoryKeyValueStore& p) {
        p.SetInt("currentFirstMatchs", 3);
        p.SetInt("currPlay", 1);
    });
    ScreenShots shots(h.scene);
    ASSERT_TRUE(h.RunUntil([&] { return ScreensHarness::Visible(h.level().SignIn); }, 20));
    h.Run(5);
    shots.Take(h.scene, "sign-in");
    EXPECT_TRUE(h.level().waitingForSignIn());
    EXPECT_FALSE(TapShown(h));
    EXPECT_FALSE(ScreensHarness::Visible(h.level().StoreButton));
    EXPECT_EQ(h.prefs.GetInt("currentFirstMatchs", -1), 0);
    EXPECT_EQ(h.prefs.GetInt("currPlay", -1), 2) << "one more prompt shown";

    h.TapOn(h.level().SignIn->FindDescendant("SignInHere"));
    EXPECT_FALSE(ScreensHarness::Visible(h.level().SignIn));
    EXPECT_EQ(h.social->signIns, 1);
    EXPECT_EQ(h.prefs.GetInt("CheckSignIn", 0), 1);
    ASSERT_TRUE(h.RunUntil([&] { return TapShown(h); }, 3));
    EXPECT_TRUE(ScreensHarness::Visible(h.level().StoreButton));
}

// The prompt by keys: Enter signs in; the arrows ring SIGN IN, then NO THANKS, and Enter takes the
// ringed answer. Either way the menu comes back and the same press does not start the over.
TEST(LevelScreen, TheSignInPromptIsAnsweredByKeys) {
    for (const bool noThanks : {false, true}) {
        SCOPED_TRACE(noThanks ? "no thanks" : "sign in");
        ScreensHarness h(5, [](MemoryKeyValueStore& p) { p.SetInt("currentFirstMatchs", 3); });
        ASSERT_TRUE(h.RunUntil([&] { return ScreensHarness::Visible(h.level().SignIn); }, 20));
        h.Run(1);
        const auto key = [&h](Key k) {
            h.scene.input().QueueKey(k);
            h.Run(0.1);
        };
        if (noThanks) {
            key(Key::Right);
            key(Key::Right);
            const GameObject* ringed = h.level().SignIn->GetComponent<KeyChoice>()->chosen();
            ASSERT_NE(ringed, nullptr);
            EXPECT_EQ(ringed->name, "NoThanks");
        }
        key(Key::Enter);
        EXPECT_FALSE(h.level().waitingForSignIn());
        EXPECT_FALSE(ScreensHarness::Visible(h.level().SignIn));
        EXPECT_EQ(h.social->signIns, noThanks ? 0 : 1);
        ASSERT_TRUE(h.RunUntil([&] { return TapShown(h); }, 3));
        EXPECT_EQ(h.gst().CurrentState(), GST::GAME_LEVEL) << "the answer did not also start the over";
    }
}

TEST(LevelScreen, NoThanksAlsoResumesAndIsNotAskedAgain) {
    ScreensHarness h(5, [](MemoryKeyValueStore& p) { p.SetInt("currentFirstMatchs", 3); });
    ASSERT_TRUE(h.RunUntil([&] { return ScreensHarness::Visible(h.level().SignIn); }, 20));
    h.Run(0.5);
    h.TapOn(h.level().SignIn->FindDescendant("NoThanks"));
    EXPECT_FALSE(ScreensHarness::Visible(h.level().SignIn));
    EXPECT_EQ(h.prefs.GetInt("CheckSignIn", 0), 1);
    ASSERT_TRUE(h.RunUntil([&] { return TapShown(h); }, 3));
    EXPECT_EQ(h.social->signIns, 0);
    h.prefs.SetInt("currentFirstMatchs", 5);
    h.level().SetState(1);
    h.Run(3);
    EXPECT_FALSE(ScreensHarness::Visible(h.level().SignIn)) << "answered once: CheckSignIn is 1";
    EXPECT_TRUE(TapShown(h));
}

// A fresh player is asked on the third game's level screen, and at most three times in all.
TEST(LevelScreen, TheSignInPromptComesEveryThirdGameAndThreeTimesAtMost) {
    ScreensHarness h;
    ASSERT_TRUE(h.RunUntil([&] { return TapShown(h); }, 20));
    EXPECT_EQ(h.prefs.GetInt("currentFirstMatchs", -1), 1);
    std::vector<int> askedAt;
    for (int game = 2; game <= 12; ++game) {
        h.level().SetState(1);
        h.Run(1);
        if (ScreensHarness::Visible(h.level().SignIn)) {
            askedAt.push_back(game);
            h.level().ResumeSequence();
            h.prefs.SetInt("CheckSignIn", 0);  // as a new high-score milestone does
        }
    }
    EXPECT_EQ(askedAt, (std::vector<int>{3, 6, 9}));
}

TEST(LevelScreen, KillAllTapDuringTheSequenceKeepsTheTapButtonHidden) {
    ScreensHarness h;
    ASSERT_TRUE(h.RunUntil([&] { return MenuIn(h); }, 20));
    h.level().SetState(1);
    h.Run(0.4);
    h.level().KillAllTap();
    h.Run(3);
    EXPECT_FALSE(TapShown(h));
    EXPECT_TRUE(ScreensHarness::Visible(h.level().StoreButton));
}

// The store button closes over the level screen and keeps the tap button from coming back under it.
// A level screen that changes before its automatic start (a new game from the back key) does not
// start the old over later.
TEST(LevelScreen, ALaterScreenCancelsAPendingAutomaticStart) {
    ScreensHarness h;
    ASSERT_TRUE(h.RunUntil([&] { return TapShown(h); }, 20));
    h.gst().UpdateStreak(1);
    h.level().SetState(3);
    h.Run(0.5);
    h.level().SetState(2);
    h.Run(1);
    h.level().SetState(1);
    h.Run(8);
    EXPECT_EQ(h.gst().CurrentState(), GST::GAME_LEVEL);
    EXPECT_TRUE(TapShown(h));
}

TEST(LevelScreen, TheStoreButtonOpensTheStoreOverTheLevelScreen) {
    ScreensHarness h;
    ASSERT_TRUE(h.RunUntil([&] { return MenuIn(h); }, 20));
    h.TapOn(h.level().StoreButton);
    GameObject* store = ScreensCanvas(h.scene).FindDescendant("StorePanel");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(ScreensHarness::Visible(store));
    EXPECT_FALSE(TapShown(h));
    h.gui().StoreBackButton();
    EXPECT_FALSE(ScreensHarness::Visible(store));
    EXPECT_TRUE(TapShown(h)) << "the menu elements the store covered come back";
}

}  // namespace
