#include <gtest/gtest.h>

#include "ScreenShots.h"

#include <algorithm>
#include <memory>

#include "e2e/RecordedScreensHarness.h"
#include "field/Batsman.h"
#include "field/Bowl.h"
#include "levels/LevelGenerator.h"
#include "ui/AndroidBackButton.h"
#include "ui/DRSControl.h"
#include "ui/GameOverGUIControl.h"
#include "ui/LevelGUIControl.h"
#include "ui/ThirdUmpireControl.h"

namespace {

// Plays the real scene to the first ball of a game's over: the level screen's tap button, pressed.
void StartPlaying(RecordedScreensHarness& h) {
    ASSERT_TRUE(
        h.RunUntil([&] { return RecordedScreensHarness::Shown(LevelGUIControl::instance->TapButton); }, 30));
    h.Run(0.5);
    h.Press(LevelGUIControl::instance->TapButton);
    ASSERT_TRUE(h.RunUntil([&] { return h.State() == GST::GAME_PLAY; }, 2));
}

TEST(ScreensLoop, BuiltInPlayerPlaysGameAfterGameThroughEveryScreen) {
    auto played = std::make_unique<RecordedScreensHarness>(5, true);
    RecordedScreensHarness& h = *played;
    int gameOverScreens = 0;
    bool overShown = false;
    int levelScreens = 0;
    bool levelShown = false;
    const bool finished = h.RunUntil(
        [&] {
            const bool over = RecordedScreensHarness::Shown(GameOverGUIControl::instance->screen);
            gameOverScreens += over && !overShown ? 1 : 0;
            overShown = over;
            const bool level = RecordedScreensHarness::Shown(LevelGUIControl::instance->TapButton);
            levelScreens += level && !levelShown ? 1 : 0;
            levelShown = level;
            return h.Key("LoseCount") >= 3 && h.State() == GST::GAME_LEVEL;
        },
        1800);
    ASSERT_TRUE(finished) << "games lost: " << h.Key("LoseCount");
    EXPECT_GE(gameOverScreens, 3);
    // A tap button before each game's first over (the later overs start by themselves).
    EXPECT_GE(levelScreens, 3);
    // What three game overs leave in the store.
    EXPECT_EQ(h.Key("FirstEverMatch"), 1);
    EXPECT_EQ(h.Key("DrsCount"), 1);
    EXPECT_EQ(h.Key("GlobalRate", 4), 1);
    EXPECT_EQ(h.Key("num"), 1);  // the rotation reads 1, 2, 1 after three game overs
    EXPECT_EQ(h.Key("numCheck"), 1);
    EXPECT_EQ(h.Key("FirstGameOverEver", 1), 0);
    EXPECT_GT(h.Key("highscore"), 0);

    // The player's hand went through the input: taps on buttons and the back key, which a replay
    // of the same seed plays back to the same career.
    const bool pressedBack =
        std::any_of(h.recording.events.begin(), h.recording.events.end(),
                    [](const auto& e) { return e.kind == InputRecording::Event::Kind::Back; });
    EXPECT_TRUE(pressedBack);
    const int64_t frames = h.scene.time().frameCount;
    const InputRecording taken = h.recording;
    const int lost = h.Key("LoseCount");
    const int best = h.Key("highscore");
    // One scene at a time: the controllers find each other through their instances.
    played.reset();
    RecordedScreensHarness again(5, false, &taken);
    while (again.scene.time().frameCount < frames) again.Frame();
    EXPECT_EQ(again.Key("LoseCount"), lost);
    EXPECT_EQ(again.Key("highscore"), best);
}

TEST(ScreensLoop, CloseRunOutInTheFirstGameGoesToOutThenGameOver) {
    RecordedScreensHarness h(11, false);
    StartPlaying(h);
    LevelGenerator::instance->ThirdUmpireOut();
    ThirdUmpireControl* umpire = ThirdUmpireControl::instance;
    ASSERT_TRUE(h.RunUntil([&] { return RecordedScreensHarness::Shown(umpire->DecisionPending); }, 10));
    ASSERT_TRUE(h.RunUntil([&] { return RecordedScreensHarness::Shown(umpire->Out); }, 4));
    EXPECT_EQ(h.State(), GST::GAME_OVER);
    ASSERT_TRUE(
        h.RunUntil([&] { return RecordedScreensHarness::Shown(GameOverGUIControl::instance->screen); }, 10));
    EXPECT_FALSE(RecordedScreensHarness::Shown(umpire->display));
    EXPECT_FALSE(RecordedScreensHarness::Shown(umpire->ThirdUmpireDRS));
    EXPECT_EQ(h.Key("LoseCount"), 1);
}

// A run-out that is not close, with a streak of 2, 100 coins and a ball left, after a first game over.
TEST(ScreensLoop, OfferedReviewIsBoughtForExactlyOneHundredCoinsAndPlayGoesOn) {
    RecordedScreensHarness h(11, false, nullptr, 100);
    ScreenShots shots(h.scene);
    h.prefs.SetInt("DrsCount", 1);
    StartPlaying(h);
    GST::instance->NumOfWins = 2;
    ASSERT_TRUE(h.RunUntil([&] { return LevelGenerator::instance->currentBall == 1; }, 10));
    ASSERT_TRUE(LevelGenerator::instance->isLastBall());
    // The runners are halfway down the pitch when the stumps are broken.
    Batsman* b1 = h.scene.FindWithTag("Batsman1")->GetComponent<Batsman>();
    Batsman* b2 = h.scene.FindWithTag("Batsman2")->GetComponent<Batsman>();
    for (Batsman* b : {b1, b2}) b->transform().localPosition.z = 0;
    b1->SetCreaseStatus(false);
    Bowl::instance->wicketHit(Vector3{});
    EXPECT_EQ(h.Key("drsDecision"), 1);
    ThirdUmpireControl* umpire = ThirdUmpireControl::instance;
    DRSControl* offer = h.scene.FindComponent<DRSControl>();
    ASSERT_TRUE(h.RunUntil([&] { return RecordedScreensHarness::Shown(offer->CoinObject); }, 15));
    EXPECT_TRUE(RecordedScreensHarness::Shown(umpire->Out));
    EXPECT_EQ(AndroidBackButton::instance->GetCurrentState(), IAndroidBackButton::THIRD_UMPIRE);
    h.Run(0.5);
    shots.Take(h.scene, "review");
    h.Press(offer->CoinObject);
    EXPECT_EQ(h.Coins(), 0);
    ASSERT_TRUE(h.RunUntil([&] { return RecordedScreensHarness::Shown(umpire->NotOut); }, 4));
    ASSERT_TRUE(h.RunUntil([&] { return h.State() == GST::GAME_PLAY; }, 2));
    EXPECT_EQ(h.Key("LoseCount"), 0);
    EXPECT_FALSE(RecordedScreensHarness::Shown(umpire->display));
}

}  // namespace

namespace {

// The built-in player's choice on the offer: it pays when it can, and declines otherwise.
TEST(ScreensLoop, BuiltInPlayerBuysTheReviewWhenItCanPayAndDeclinesOtherwise) {
    struct Case {
        int coins;
        // Coins spent elsewhere between the grant and the offer panel.
        int spentMeanwhile;
        int coinsAfter;
        int stateAfter;
    };
    for (const Case c : {Case{120, 0, 20, GST::GAME_PLAY}, Case{100, 63, 37, GST::GAME_OVER}}) {
        RecordedScreensHarness h(11, true, nullptr, c.coins);
        h.prefs.SetInt("DrsCount", 1);
        ASSERT_TRUE(h.RunUntil([&] { return h.State() == GST::GAME_PLAY; }, 30));
        GST::instance->NumOfWins = 2;
        ASSERT_TRUE(h.RunUntil([&] { return LevelGenerator::instance->currentBall == 1; }, 10));
        Batsman* b1 = h.scene.FindWithTag("Batsman1")->GetComponent<Batsman>();
        b1->transform().localPosition.z = 0;
        b1->SetCreaseStatus(false);
        Bowl::instance->wicketHit(Vector3{});
        ASSERT_EQ(h.Key("drsDecision"), 1);
        if (c.spentMeanwhile > 0) h.economy.Take(Store::GOLD_COIN_ID, c.spentMeanwhile);
        DRSControl* offer = h.scene.FindComponent<DRSControl>();
        ASSERT_TRUE(h.RunUntil([&] { return RecordedScreensHarness::Shown(offer->CoinObject); }, 15));
        ASSERT_TRUE(h.RunUntil([&] { return h.State() == c.stateAfter; }, 25)) << c.coins;
        EXPECT_EQ(h.Coins(), c.coinsAfter) << c.coins;
    }
}

}  // namespace

namespace {

// After four launches with the prompt armed, a game over asks for a rating; the player answers it
// with the back key and goes on to the next game.
TEST(ScreensLoop, RatePromptIsAnsweredAndTheGameGoesOn) {
    RecordedScreensHarness h(5, true);
    h.prefs.SetInt("ratekro", 4);
    h.prefs.SetInt("GlobalRate", 1);
    ASSERT_TRUE(h.RunUntil(
        [&] { return AndroidBackButton::instance->GetCurrentState() == IAndroidBackButton::FEEDBACK; }, 900));
    EXPECT_EQ(GameOverGUIControl::instance->lastFollowUp(), GameOverGUIControl::FollowUp::RatePrompt);
    EXPECT_EQ(h.Key("ratekro"), 0);
    EXPECT_TRUE(h.RunUntil([&] { return h.Key("LoseCount") >= 2; }, 900)) << h.Key("LoseCount");
}

}  // namespace
