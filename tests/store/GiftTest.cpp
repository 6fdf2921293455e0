#include <gtest/gtest.h>

#include "levels/TimeControl.h"
#include "store/GiftControl.h"
#include "store/MenuHarness.h"

namespace {

TEST(GiftTable, RollsGiveTheirAmounts) {
    struct Case {
        int roll, pick, coins;
    };
    for (const Case& c : {Case{0, 3, 200}, Case{1, 0, 150}, Case{3, 6, 150}, Case{4, 2, 120}, Case{5, 0, 120},
                          Case{6, 0, 40}, Case{6, 6, 100}, Case{50, 3, 75}, Case{99, 5, 90}}) {
        EXPECT_EQ(GiftControl::CoinsForRoll(c.roll, c.pick), c.coins) << c.roll << " " << c.pick;
    }
    // Over the hundred rolls: 200 once, 150 three times, 120 twice, the rest the small amounts.
    int big = 0, mid = 0, small = 0, other = 0;
    for (int a = 0; a < 100; ++a) {
        const int coins = GiftControl::CoinsForRoll(a, 0);
        (coins == 200 ? big : coins == 150 ? mid : coins == 120 ? small : other) += 1;
    }
    EXPECT_EQ(big, 1);
    EXPECT_EQ(mid, 3);
    EXPECT_EQ(small, 2);
    EXPECT_EQ(other, 94);
}

// From the menu's prize button: the box drops, opens on a tap and pays; the back key waits while it
// opens; the next countdown starts with the pay.
GiftControl& OpenGift(MenuHarness& h) {
    GameMenu& menu = h.ShowMenu();
    h.Run(0.5);
    EXPECT_TRUE(menu.prizeAvailable());
    h.Press(menu.PrizeButton);
    GiftControl& gift = *GiftControl::instance;
    EXPECT_TRUE(h.RunUntil([&] { return MenuHarness::Shown(gift.GetGiftButton); }, 3));
    return gift;
}

TEST(ManOfTheMatch, TheFirstGiftPaysOneHundredAndStartsTheNextCountdown) {
    MenuHarness h(10);
    GiftControl& gift = OpenGift(h);
    EXPECT_EQ(h.Key(Keys::TapFirstTime), 1);
    EXPECT_EQ(h.BackState(), AndroidBackButton::FREE_GIFT);
    h.Shot("gift_box");
    h.Press(gift.GetGiftButton);
    EXPECT_TRUE(gift.opening());
    // The back key does nothing while the box opens.
    h.PressBack();
    EXPECT_TRUE(MenuHarness::Shown(gift.screen));
    h.Run(1.5);
    h.Shot("gift_opening");
    // The box stays in sight as it opens, and a tap on it then starts nothing again.
    EXPECT_TRUE(MenuHarness::Shown(gift.FreeGift));
    EXPECT_EQ(gift.boxPicture->picture, gift.openPicture);
    h.Press(gift.FreeGift);
    EXPECT_TRUE(gift.opening());
    ASSERT_TRUE(h.RunUntil([&] { return !gift.opening(); }, 5));
    h.Shot("gift_coins");
    EXPECT_EQ(gift.lastCoins(), 100);
    EXPECT_EQ(h.Coins(), 110);
    EXPECT_EQ(MenuHarness::TextOf(gift.CoinText), "+100 COINS");
    EXPECT_EQ(h.Key(Keys::mini), 4);
    EXPECT_TRUE(TimeControl::instance->Check());
    ASSERT_TRUE(h.RunUntil([&] { return MenuHarness::Shown(gift.GiftPlayButton); }, 3));
    h.Shot("gift_next");
    EXPECT_EQ(h.BackState(), AndroidBackButton::FREE_GIFT);
    EXPECT_EQ(MenuHarness::TextOf(gift.NextGiftText).rfind("NEXT GIFT IN 0", 0), 0u);
    // Back to the menu, where the prize now waits.
    h.PressBack();
    h.Run(0.5);
    EXPECT_FALSE(MenuHarness::Shown(gift.screen));
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    EXPECT_FALSE(GameMenu::instance->prizeAvailable());
    EXPECT_EQ(h.Coins(), 110);

    // The second gift, once due, follows the table.
    h.clock.AdvanceSeconds(4 * 60);
    h.HideMenu();
    OpenGift(h);
    h.Press(gift.GetGiftButton);
    ASSERT_TRUE(h.RunUntil([&] { return !gift.opening(); }, 5));
    const int second = gift.lastCoins();
    h.Shot("gift_coins_second");
    EXPECT_NE(std::find(std::begin(GiftControl::COIN_LIST), std::end(GiftControl::COIN_LIST), second),
              std::end(GiftControl::COIN_LIST));
    EXPECT_EQ(h.Coins(), 110 + second);
    EXPECT_EQ(MenuHarness::TextOf(gift.CoinText), "+" + std::to_string(second) + " COINS")
        << "the amount paid";
    EXPECT_EQ(h.Key(Keys::mini), 7);
}

TEST(ManOfTheMatch, AGiftThatIsNotDuePaysNothing) {
    MenuHarness h(10, 5, [](MenuHarness& m) {
        m.prefs.SetString(std::string(Keys::saveTime.name), m.clock.Now().PlusMinutes(30).ToText());
        m.prefs.SetInt(std::string(Keys::mini.name), 31);
    });
    GameMenu& menu = h.ShowMenu();
    h.Run(0.5);
    EXPECT_FALSE(menu.prizeAvailable());
    EXPECT_NEAR(MenuHarness::Opacity(menu.PrizeButton), menu.dimOpacity, 1e-3);
    h.Press(menu.PrizeButton);
    EXPECT_EQ(MenuHarness::TextOf(menu.UpDownText).rfind("NEXT PRIZE IN 00:", 0), 0u);
    EXPECT_FALSE(MenuHarness::Shown(GiftControl::instance->screen));
    // Opened all the same (a stray call): the box opens on nothing.
    GUIControl::instance->UI_GiftButton();
    h.Run(2);
    GUIControl::instance->TakeGiftButton();
    ASSERT_TRUE(h.RunUntil([] { return !GiftControl::instance->opening(); }, 5));
    EXPECT_EQ(GiftControl::instance->lastCoins(), 0);
    EXPECT_EQ(h.Coins(), 10);
    EXPECT_EQ(h.Key(Keys::mini), 31);
    EXPECT_EQ(h.Key(Keys::FirstMoM), 0);
}

}  // namespace

namespace {

// The level screen's bonus coin after a won over: it glows, fades and pays one coin and then another;
// sent away early (the next over starting) it pays the rest at once. Two coins a showing, always.
TEST(BonusCoin, EveryShowingPaysExactlyTwoCoins) {
    MenuHarness h;
    GameObject* coin = LevelGUIControl::instance->BonusCoin;
    ASSERT_NE(coin, nullptr);
    coin->SetActive(true);
    h.Run(0.8);
    EXPECT_GT(MenuHarness::Opacity(coin), 0.9f);
    h.Run(0.5);
    EXPECT_EQ(h.Coins(), 0);
    h.Run(0.3);
    EXPECT_EQ(h.Coins(), 1);
    h.Run(0.6);
    EXPECT_EQ(h.Coins(), 2);
    EXPECT_FALSE(coin->activeSelf()) << "it goes once it has paid";

    coin->SetActive(true);
    h.Run(0.3);
    coin->SetActive(false);
    EXPECT_EQ(h.Coins(), 4);
    h.Run(3);
    EXPECT_EQ(h.Coins(), 4);
}

}  // namespace
