#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "levels/TimeControl.h"
#include "platform/services/LocalTime.h"
#include "platform/ui/UIEventSystem.h"
#include "store/FreeTeamGift.h"
#include "store/GiftControl.h"
#include "store/MenuHarness.h"
#include "ui/GameOverGUIControl.h"
#include "ui/KeyChoice.h"

namespace {

// The prize clock of the save runs for two more hours.
void PrizeInTwoHours(MenuHarness& h) {
    h.prefs.SetString(std::string(Keys::saveTime.name), h.clock.Now().PlusSeconds(2 * 3600).ToText());
    h.prefs.SetInt(std::string(Keys::mini.name), 121);
}

bool Available(const MenuHarness&, const GameObject* button) {
    return MenuHarness::Opacity(button) > 0.99f;
}

bool Dim(const GameMenu& menu, const GameObject* button) {
    return std::abs(MenuHarness::Opacity(button) - menu.dimOpacity) < 1e-3f;
}

// With every offer ready the three buttons are at full strength and pulse, their pictures bob; with
// none ready they are dim and still, and each tap explains why in the strip.
TEST(GameMenu, AvailableOffersPulseDimOnesExplainThemselves) {
    {
        MenuHarness h(150);
        GameMenu& menu = h.ShowMenu();
        h.Run(1);
        EXPECT_EQ(MenuHarness::TextOf(menu.VideoText), "EARN\nCOINS");
        EXPECT_EQ(MenuHarness::TextOf(menu.TeamText), "GET\nTEAMS");
        EXPECT_EQ(MenuHarness::TextOf(menu.PrizeText), "WIN PRIZE");
        for (GameObject* b : {menu.VideoButton, menu.TeamButton, menu.PrizeButton})
            EXPECT_TRUE(Available(h, b)) << b->name;
        EXPECT_TRUE(menu.videoAvailable() && menu.teamAvailable() && menu.prizeAvailable());
        // The pulse and the bob move them over a second.
        float lowest = 1, highest = 0, picLow = 1e9, picHigh = -1e9;
        for (int i = 0; i < 60; ++i) {
            h.Frame();
            lowest = std::min(lowest, menu.PrizeButton->transform.localScale.x);
            highest = std::max(highest, menu.PrizeButton->transform.localScale.x);
            picLow = std::min(picLow, menu.PrizeImage->transform.localPosition.y);
            picHigh = std::max(picHigh, menu.PrizeImage->transform.localPosition.y);
        }
        EXPECT_GT(highest - lowest, 0.01f);
        EXPECT_GT(picHigh - picLow, 1.0f);
        h.Shot("menu_available");
    }
    {
        SceneOptions o;
        o.noAdverts = true;
        MenuHarness h(37, 5, PrizeInTwoHours, o);
        GameMenu& menu = h.ShowMenu();
        h.Run(1);
        for (GameObject* b : {menu.VideoButton, menu.TeamButton, menu.PrizeButton})
            EXPECT_TRUE(Dim(menu, b)) << b->name;
        EXPECT_EQ(MenuHarness::TextOf(menu.PrizeText), "PRIZE\n" + TimeControl::instance->TimeLeft());
        EXPECT_EQ(TimeControl::instance->TimeLeft(), "02:00");
        EXPECT_FALSE(MenuHarness::Shown(menu.Tap1));
        EXPECT_FALSE(MenuHarness::Shown(menu.Tap2));
        struct Case {
            GameObject* button;
            std::string says;
        };
        for (const Case& c : {Case{menu.TeamButton, "63 COINS TO GO"},
                              Case{menu.PrizeButton, "NEXT PRIZE IN " + TimeControl::instance->TimeLeft()},
                              Case{menu.VideoButton, "PLEASE TRY AGAIN LATER"}}) {
            SCOPED_TRACE(c.says);
            h.Press(c.button);
            h.Run(0.6);
            EXPECT_TRUE(MenuHarness::Shown(menu.UpDown));
            EXPECT_EQ(MenuHarness::TextOf(menu.UpDownText), c.says);
            if (c.button == menu.TeamButton) h.Shot("menu_dim");
            // Nothing opened: the menu is still in charge.
            EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
            EXPECT_FALSE(MenuHarness::Shown(GiftControl::instance->screen));
            EXPECT_FALSE(h.Card().shown());
            h.Run(1.2);
            EXPECT_FALSE(MenuHarness::Shown(menu.UpDown));
        }
        EXPECT_EQ(h.Coins(), 37);
    }
}

// A first-time player: the finger on the prize, and the main buttons wait 4 s for it; once the gift
// screen has been opened and the player can pay, the finger moves to the teams button, until the
// free-team screen has been opened too.
TEST(GameMenu, TheFingerShowsTheFirstTimePlayerThePrizeThenTheTeams) {
    MenuHarness h(150);
    GameMenu& menu = h.ShowMenu();
    EXPECT_TRUE(MenuHarness::Shown(menu.Tap1));
    EXPECT_FALSE(MenuHarness::Shown(menu.Tap2));
    h.Run(3.5);
    EXPECT_FALSE(menu.mainMenuIn()) << "the main buttons wait for the hint";
    h.Run(1);
    EXPECT_TRUE(menu.mainMenuIn());
    EXPECT_TRUE(MenuHarness::Shown(menu.MainMenu));

    h.Press(menu.PrizeButton);
    ASSERT_TRUE(MenuHarness::Shown(GiftControl::instance->screen));
    EXPECT_EQ(h.Key(Keys::TapFirstTime), 1);
    EXPECT_FALSE(MenuHarness::Shown(menu.Tap1));
    // Leaving before the box opens: the prize stays due.
    h.PressBack();
    h.Run(0.5);
    EXPECT_FALSE(MenuHarness::Shown(GiftControl::instance->screen));
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    h.HideMenu();

    GameMenu& again = h.ShowMenu();
    EXPECT_FALSE(MenuHarness::Shown(again.Tap1));
    EXPECT_TRUE(MenuHarness::Shown(again.Tap2));
    h.Run(1);
    EXPECT_FALSE(again.mainMenuIn());
    h.Run(3.5);
    EXPECT_TRUE(again.mainMenuIn());
    h.Press(again.TeamButton);
    EXPECT_EQ(h.Key(Keys::TapSecTime), 1);
    h.PressBack();
    h.Run(0.5);
    h.HideMenu();

    GameMenu& third = h.ShowMenu();
    EXPECT_FALSE(MenuHarness::Shown(third.Tap1));
    EXPECT_FALSE(MenuHarness::Shown(third.Tap2));
    h.Run(0.5);
    EXPECT_TRUE(third.mainMenuIn()) << "no hint: the main buttons come at once";
}

// The prize clock runs out while the menu is up: the prize button turns to its ready look and opens
// the gift.
TEST(GameMenu, ThePrizeButtonWakesWhenTheClockRunsOut) {
    MenuHarness h(0, 5, [](MenuHarness& m) {
        m.prefs.SetString(std::string(Keys::saveTime.name), m.clock.Now().PlusSeconds(3 * 60).ToText());
        m.prefs.SetInt(std::string(Keys::TapFirstTime.name), 1);
    });
    GameMenu& menu = h.ShowMenu();
    h.Run(0.5);
    EXPECT_FALSE(menu.prizeAvailable());
    EXPECT_TRUE(Dim(menu, menu.PrizeButton));
    h.clock.AdvanceSeconds(2 * 60 + 5);
    h.Run(0.5);
    EXPECT_TRUE(menu.prizeAvailable());
    EXPECT_TRUE(Available(h, menu.PrizeButton));
    EXPECT_EQ(MenuHarness::TextOf(menu.PrizeText), "WIN PRIZE");
    h.Press(menu.PrizeButton);
    EXPECT_TRUE(MenuHarness::Shown(GiftControl::instance->screen));
}

// The keyboard alone: the arrows choose an offer, Enter takes it; on the gift and the team toss Enter
// presses what a finger would, and each screen leads back to the menu.
TEST(GameMenu, TheKeyboardWalksTheOffersAndTheirScreens) {
    MenuHarness h(150, 5, [](MenuHarness& m) { m.prefs.SetInt(std::string(Keys::TapFirstTime.name), 1); });
    auto key = [&h](Key k) {
        h.scene.input().PressKey(k);
        h.Frame();
    };
    GameMenu* over = h.LoseOver();
    ASSERT_NE(over, nullptr);
    GameMenu& menu = *over;
    EXPECT_FALSE(MenuHarness::Shown(LevelGUIControl::instance->TapButton));
    const KeyChoice* keys = menu.gameObject().GetComponent<KeyChoice>();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->chosen(), nullptr) << "no highlight until a key is used";
    key(Key::Right);
    EXPECT_EQ(keys->chosen(), menu.VideoButton);
    key(Key::Right);
    key(Key::Right);
    EXPECT_EQ(keys->chosen(), menu.PrizeButton);
    h.Shot("menu_keys");
    key(Key::Enter);
    GiftControl& gift = *GiftControl::instance;
    ASSERT_TRUE(MenuHarness::Shown(gift.screen));
    ASSERT_TRUE(h.RunUntil([&] { return MenuHarness::Shown(gift.GetGiftButton); }, 3));
    key(Key::Enter);
    EXPECT_TRUE(gift.opening());
    ASSERT_TRUE(h.RunUntil([&] { return MenuHarness::Shown(gift.GiftPlayButton); }, 8));
    EXPECT_EQ(h.Coins(), 250);
    key(Key::Enter);
    h.Run(0.5);
    EXPECT_FALSE(MenuHarness::Shown(gift.screen));
    ASSERT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);

    h.Run(1);
    key(Key::Right);
    key(Key::Right);
    EXPECT_EQ(keys->chosen(), menu.TeamButton);
    key(Key::Enter);
    FreeTeamGift& team = *FreeTeamGift::instance;
    ASSERT_TRUE(MenuHarness::Shown(team.screen));
    h.Run(1);
    key(Key::Enter);
    EXPECT_EQ(h.Coins(), 150) << "Enter pressed the toss";
    ASSERT_TRUE(h.RunUntil([&] { return team.revealed(); }, 6));
    h.Run(0.5);
    key(Key::Enter);
    h.Run(0.5);
    EXPECT_FALSE(MenuHarness::Shown(team.screen));
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    EXPECT_EQ(h.Coins(), 150) << "Enter on the result took it rather than tossing again";

    // Escape before paying leaves the team toss as it came.
    h.Run(1);
    key(Key::Right);
    key(Key::Right);
    key(Key::Enter);
    ASSERT_TRUE(MenuHarness::Shown(team.screen));
    h.Run(1);
    h.PressBack();
    h.Run(0.5);
    EXPECT_FALSE(MenuHarness::Shown(team.screen));
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    EXPECT_EQ(h.Coins(), 150);
}

// Coins from a video make the team toss affordable: when the menu comes back the teams button is awake,
// pulses and, for a player who has had the gift but never the team toss, gets the finger.
TEST(GameMenu, CoinsFromAVideoWakeTheTeamsButtonWithItsPulseAndFinger) {
    MenuHarness h(80, 5, [](MenuHarness& m) {
        m.prefs.SetInt(std::string(Keys::TapFirstTime.name), 1);
        PrizeInTwoHours(m);
    });
    GameMenu* menu = h.LoseOver();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->teamAvailable());
    EXPECT_FALSE(MenuHarness::Shown(menu->Tap2));
    h.Press(menu->VideoButton);
    h.Run(11);
    ASSERT_EQ(h.Coins(), 100);
    ASSERT_TRUE(menu->isActiveAndEnabled());
    EXPECT_TRUE(menu->teamAvailable());
    EXPECT_TRUE(Available(h, menu->TeamButton));
    EXPECT_TRUE(MenuHarness::Shown(menu->Tap2));
    float lowest = 1, highest = 0;
    for (int i = 0; i < 60; ++i) {
        h.Frame();
        lowest = std::min(lowest, menu->TeamButton->transform.localScale.x);
        highest = std::max(highest, menu->TeamButton->transform.localScale.x);
    }
    EXPECT_GT(highest - lowest, 0.01f) << "the teams button pulses";
}

}  // namespace

namespace {

// A big score's share screen is still up when the game-over menu unfolds: it stays on top, keeps the
// back key, the touches and the arrows, and the menu's keys wait for it; once it is closed (by the back
// key, or by the arrows and Enter) the menu is the screen.
TEST(GameMenu, AShareScreenStillUpStaysOnTopOfTheMenuUntilClosed) {
    for (const bool byBack : {true, false}) {
        SCOPED_TRACE(byBack ? "the back key" : "the arrows and Enter");
        MenuHarness h;
        h.Press(LevelGUIControl::instance->TapButton);
        ASSERT_TRUE(h.RunUntil([] { return GST::instance->CurrentState() == GST::GAME_PLAY; }, 10));
        // The first score over fifty brings the share screen.
        GST::instance->UpdateScore(60);
        h.prefs.SetInt(std::string(Keys::GetScore.name), 60);
        GST::instance->GoToGameOver();
        auto* over = h.scene.FindComponent<GameOverGUIControl>();
        ASSERT_NE(over, nullptr);
        ASSERT_TRUE(h.RunUntil([&] { return MenuHarness::Shown(over->ShareScreen); }, 15))
            << "no share screen";
        ASSERT_TRUE(
            h.RunUntil([] { return GameMenu::instance != nullptr && GameMenu::instance->mainMenuIn(); }, 30))
            << "the menu never came";
        h.Run(0.5);
        h.Shot("share_over_menu");
        ASSERT_TRUE(MenuHarness::Shown(over->ShareScreen)) << "the pop-up is still up";
        EXPECT_EQ(h.BackState(), AndroidBackButton::SHARE_SCORE) << "and keeps the back key";
        const GameObject* close = over->ShareScreen->FindDescendant("CloseButton");
        ASSERT_NE(close, nullptr);
        const auto* events = h.scene.FindComponent<UIEventSystem>();
        ASSERT_NE(events, nullptr);
        for (const GameObject* spot :
             {close, static_cast<const GameObject*>(GameMenu::instance->PrizeButton)}) {
            const GameObject* hit = events->Raycast(spot->GetComponent<UIRect>()->ScreenPosition());
            bool onShare = false;
            for (const Transform* t = hit != nullptr ? &hit->transform : nullptr; t != nullptr;
                 t = t->parent())
                onShare = onShare || &t->gameObject() == over->ShareScreen;
            EXPECT_TRUE(onShare) << spot->name << ": a touch there goes to the share screen on top";
        }
        const KeyChoice* menuKeys = GameMenu::instance->gameObject().GetComponent<KeyChoice>();
        const KeyChoice* shareKeys = over->ShareScreen->GetComponent<KeyChoice>();
        ASSERT_NE(shareKeys, nullptr);
        const int coins = h.Coins();
        if (byBack) {
            h.PressBack();
        } else {
            for (int i = 0; i < 2; ++i) {
                h.scene.input().PressKey(Key::Right);
                h.Frame();
            }
            EXPECT_EQ(shareKeys->chosen(), close) << "the arrows go through the pop-up's buttons";
            EXPECT_EQ(menuKeys->chosen(), nullptr) << "not the menu's under it";
            h.scene.input().PressKey(Key::Enter);
            h.Frame();
        }
        EXPECT_FALSE(MenuHarness::Shown(over->ShareScreen)) << "the key closed what was on top";
        EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
        EXPECT_TRUE(GameMenu::instance->isActiveAndEnabled()) << "and left the menu, not the game over";
        EXPECT_FALSE(MenuHarness::Shown(GiftControl::instance->screen)) << "nothing under it was pressed";
        EXPECT_EQ(h.Coins(), coins);
        h.Frame();
        h.scene.input().PressKey(Key::Right);
        h.Frame();
        EXPECT_EQ(menuKeys->chosen(), GameMenu::instance->VideoButton) << "now the menu takes the keys";
    }
}

}  // namespace
