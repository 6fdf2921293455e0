#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneHarness.h"
#include "ScreenShots.h"
#include "core/GST.h"
#include "core/IAndroidBackButton.h"
#include "objectives/UIObjectiveScript.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIRect.h"
#include "ui/KeyChoice.h"
#include "ui/LeaderboardPanel.h"
#include "ui/LevelGUIControl.h"

namespace {

// The level screen before the first game: the match starts from TAP TO PLAY as soon as the button
// is shown, while the menu buttons are still sliding in, by a tap on it or by Enter (Space sends
// Enter too).
TEST(LevelScreenStart, TheMatchStartsAsSoonAsTapToPlayIsShownByTapOrEnter) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Enter" : "a tap on the button");
        SceneHarness h(31);
        const auto state = [] { return GST::instance->CurrentState(); };
        const LevelGUIControl* level = nullptr;
        ASSERT_TRUE(h.RunUntil(
            [&] {
                level = LevelGUIControl::instance;
                return level != nullptr && ScreenParts::Shown(level->TapButton);
            },
            20))
            << "TAP TO PLAY never came";
        EXPECT_EQ(state(), GST::GAME_LEVEL);
        EXPECT_TRUE(!ScreenParts::Shown(level->SettingPlay) || level->seq1.IsActive())
            << "the menu buttons are still coming in";
        if (byKey) {
            h.scene.input().PressKey(Key::Enter);
        } else {
            const Vector2 at = level->TapButton->GetComponent<UIRect>()->ScreenPosition();
            h.scene.input().AddTouch({TouchEvent::Phase::Down, at, 0});
            h.scene.input().AddTouch({TouchEvent::Phase::Up, at, 0});
        }
        EXPECT_TRUE(h.RunUntil([&] { return state() == GST::GAME_PLAY; }, 2)) << "the press was lost";
    }
}

// The level screen with its GOAL button, after the menu buttons are in.
struct LevelKeys {
    SceneHarness h{37, false, 0.8f, [](MemoryKeyValueStore& p) { p.SetInt("Objective_ShowButton", 1); }};
    LevelGUIControl* level = nullptr;
    KeyChoice* keys = nullptr;

    bool Ready() {
        const bool up = h.RunUntil(
            [&] {
                level = LevelGUIControl::instance;
                return level != nullptr && level->menuIn() && ScreenParts::Shown(level->TapButton);
            },
            20);
        if (up) keys = level->gameObject().GetComponent<KeyChoice>();
        return up && keys != nullptr;
    }
    void Press(Key k) {
        h.scene.input().QueueKey(k);
        h.Run(0.1);
    }
    int Back() const { return h.scene.FindComponent<IAndroidBackButton>()->GetCurrentState(); }
    int State() const { return GST::instance->CurrentState(); }
};

// Every button of the level screen can be reached by keys: the arrows ring them from the top down and
// Enter opens the ringed one instead of starting the over; Enter (or the back key in the store) comes
// back out, and back on the level screen nothing is ringed any more, so Enter is TAP TO PLAY again.
TEST(LevelScreenStart, TheArrowsRingEachButtonAndEnterOpensItsScreenInsteadOfPlaying) {
    // The buttons stand GOAL over SHOP over TOP on the right, SET on the left beside SHOP: the
    // arrows go by where they are.
    struct Case {
        const char* name;
        std::vector<Key> keys;
        const char* ringed;
        std::function<bool(LevelKeys&)> open;
        // Enter closes the screen again (its way out is its main button), else the back key does.
        bool enterCloses;
    };
    const Case cases[] = {
        {"GOAL",
         {Key::Down},
         "ObjectiveButton",
         [](LevelKeys& t) { return t.h.scene.FindComponent<UIObjectiveScript>()->isOpen(); },
         true},
        {"SET",
         {Key::Down, Key::Down, Key::Left},
         "SettingPlay",
         [](LevelKeys& t) { return t.Back() == IAndroidBackButton::SETTING_PLAY; },
         true},
        {"SHOP",
         {Key::Down, Key::Down},
         "StoreButton",
         [](LevelKeys& t) { return t.Back() == IAndroidBackButton::STORE; },
         false},
        {"TOP",
         {Key::Down, Key::Down, Key::Down},
         "LeaderButton",
         [](LevelKeys& t) { return t.h.scene.FindComponent<LeaderboardPanel>()->shown(); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelKeys t;
        ASSERT_TRUE(t.Ready()) << "the level screen never came";
        ASSERT_TRUE(ScreenParts::Shown(t.level->ObjectiveButton));
        for (const Key k : c.keys) t.Press(k);
        ASSERT_NE(t.keys->chosen(), nullptr);
        EXPECT_EQ(t.keys->chosen()->name, c.ringed);
        if (c.keys.size() == 1) {
            ScreenShots shots(t.h.scene);
            shots.Take(t.h.scene, std::string("level-keys-") + c.name);
        }
        t.Press(Key::Enter);
        EXPECT_TRUE(c.open(t)) << "Enter opened the ringed button's screen";
        EXPECT_EQ(t.State(), GST::GAME_LEVEL) << "and did not start the over";
        if (c.enterCloses) {
            t.Press(Key::Enter);
        } else {
            t.h.scene.input().QueueBack();
        }
        t.h.Run(1);
        EXPECT_FALSE(c.open(t)) << "the way out by keys closes it";
        EXPECT_EQ(t.State(), GST::GAME_LEVEL) << "and does not start the over";
        ASSERT_TRUE(t.h.RunUntil([&] { return ScreenParts::Shown(t.level->TapButton); }, 5))
            << "back on the level screen";
        EXPECT_EQ(t.keys->chosen(), nullptr) << "with nothing ringed";
        t.Press(Key::Enter);
        EXPECT_TRUE(t.h.RunUntil([&] { return t.State() == GST::GAME_PLAY; }, 2)) << "Enter plays again";
    }
}

// Up goes round the other way, to TAP TO PLAY first; Enter on it plays, and the arrows on their own
// start nothing (Up is also the dive's swipe in play).
TEST(LevelScreenStart, UpRingsTapToPlayFirstAndArrowsAloneNeverStartTheOver) {
    LevelKeys t;
    ASSERT_TRUE(t.Ready());
    t.Press(Key::Up);
    EXPECT_EQ(t.keys->chosen(), t.level->TapButton);
    for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Up}) t.Press(k);
    EXPECT_NE(t.keys->chosen(), t.level->TapButton) << "Up went up from the bottom";
    // Down goes down the right-hand column to TAP TO PLAY at the bottom.
    for (int i = 0; i < 4 && t.keys->chosen() != t.level->TapButton; ++i) t.Press(Key::Down);
    t.h.Run(1);
    EXPECT_EQ(t.State(), GST::GAME_LEVEL);
    ASSERT_NE(t.keys->chosen(), nullptr);
    EXPECT_EQ(t.keys->chosen(), t.level->TapButton);
    t.Press(Key::Enter);
    EXPECT_TRUE(t.h.RunUntil([&] { return t.State() == GST::GAME_PLAY; }, 2));
    EXPECT_EQ(t.keys->chosen(), nullptr) << "the ring goes with the level screen";
}

}  // namespace
