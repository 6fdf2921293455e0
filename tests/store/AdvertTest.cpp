/*
 * Follows adverts from the service that shows them up to the menus: what each ending reports, when
 * coins are paid, how often an interstitial may come, and who has the back key while a card is up.
 * The first two tests run LocalAdvertService alone and move its clock with Advance. The others run
 * a menu scene in MenuHarness, press buttons or keys, let seconds pass, and then read coins,
 * stored keys and the back state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/TeamID.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventSystem.h"
#include "store/MenuHarness.h"
#include "store/StorePushControl.h"

namespace {

// The local service on its own: what each way of ending a card reports.
TEST(LocalAdvertService, ReportsFinishedSkippedOrFailedByHowTheCardEnds) {
    struct Case {
        const char* how;
        AdvertResult expected;
    };
    for (const Case& c : {Case{"watched", AdvertResult::Finished}, Case{"closed", AdvertResult::Skipped},
                          Case{"failed", AdvertResult::Failed}}) {
        SCOPED_TRACE(c.how);
        LocalAdvertService service(true, 3);
        std::vector<AdvertResult> results;
        ASSERT_TRUE(service.IsReady(AdControl::PLACEMENT));
        // The results are collected in a list, so the test can check that the callback ran exactly
        // once as well as what it was given.
        ASSERT_TRUE(service.Show(AdControl::PLACEMENT, [&](AdvertResult r) { results.push_back(r); }));
        EXPECT_TRUE(service.Presenting());
        EXPECT_FALSE(service.IsReady(AdControl::PLACEMENT));
        // The countdown is 3 s. At 2.9 s nothing may be reported yet, and the further 0.2 s makes
        // 3.1 s, which ends the card without any press.
        service.Advance(2.9f);
        EXPECT_TRUE(results.empty());
        if (std::string(c.how) == "watched") service.Advance(0.2f);
        if (std::string(c.how) == "closed") service.Close();
        if (std::string(c.how) == "failed") service.Fail();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], c.expected);
        EXPECT_FALSE(service.Presenting());
        // Ending twice reports once.
        service.Close();
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST(LocalAdvertService, SwitchedOffNothingIsEverReady) {
    LocalAdvertService service(false);
    EXPECT_FALSE(service.IsReady(AdControl::PLACEMENT));
    // Refusing to show is told by the return value alone; the callback must not run, not even with
    // a failed result.
    EXPECT_FALSE(service.Show(AdControl::PLACEMENT, [](AdvertResult) { FAIL() << "no video was shown"; }));
    service.RequestInterstitial("unit");
    EXPECT_FALSE(service.ShowInterstitial());
}

// The video from the main menu, ended each way: only a video watched to the end pays, exactly 20.
TEST(RewardedVideo, OnlyAVideoWatchedToTheEndPaysTwentyCoins) {
    enum class End { Watched, CloseButton, BackKey };
    for (End end : {End::Watched, End::CloseButton, End::BackKey}) {
        SCOPED_TRACE(static_cast<int>(end));
        // Every ending gets a harness of its own with 30 coins, so a payment or a stored key from
        // one ending cannot show up in the next.
        MenuHarness h(30);
        GameMenu& menu = h.ShowMenu();
        h.Run(0.5);
        ASSERT_TRUE(menu.videoAvailable());
        ASSERT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
        // Noted before the card opens, so that a back press which also reached the menu would show
        // as a changed state.
        const int gstState = GST::instance->CurrentState();
        h.Press(menu.VideoButton);
        h.Run(0.2);
        AdvertCard& card = h.Card();
        ASSERT_TRUE(card.shown());
        EXPECT_TRUE(MenuHarness::Shown(card.card));
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the changing number out of it.
        EXPECT_EQ(MenuHarness::TextOf(card.countdown).rfind("REWARD IN ", 0), 0u);
        if (end == End::Watched) h.Shot("advert_card");
        // The back key and the touches belong to the card while it is up; the menu's state waits.
        EXPECT_EQ(h.scene.TopScreen(), &card.gameObject());
        EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
        if (end == End::Watched) h.Run(6);
        if (end == End::CloseButton) h.Press(card.closeButton);
        if (end == End::BackKey) h.PressBack();
        h.Run(0.5);
        EXPECT_FALSE(card.shown());
        const bool paid = end == End::Watched;
        EXPECT_EQ(h.Coins(), paid ? 50 : 30);
        // Both keys go with the payment: a skipped video leaves them at 0, so it does not use up
        // the offer.
        EXPECT_EQ(h.Key(Keys::ViewAd), paid ? 1 : 0);
        EXPECT_EQ(h.Key(Keys::SeenAVideo), paid ? 1 : 0);
        // The back key that skipped the card did nothing else: the game-over menu is still there.
        EXPECT_EQ(GST::instance->CurrentState(), gstState);
        if (!paid) {
            EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
        }
        if (paid) {
            EXPECT_TRUE(MenuHarness::Shown(AdControl::instance->AdNumCoin));
            h.Run(4.5);
            EXPECT_FALSE(MenuHarness::Shown(AdControl::instance->AdNumCoin));
            // Watched once since the last game over: the offer is dim now.
            h.ShowMenu();
            h.Run(0.5);
            EXPECT_FALSE(GameMenu::instance->videoAvailable());
        }
    }
}

// The menu steps aside for the "+20 COINS" label; a player who leaves by the back key meanwhile goes
// on to a new game, and the game-over menu must not come back over its level screen (it held the back
// key there and nothing could start the game).
TEST(RewardedVideo, APlayerWhoLeavesWhileTheCoinsShowIsNotSentBackToTheMenu) {
    MenuHarness h(30);
    GameMenu& menu = h.ShowMenu();
    h.Run(0.5);
    h.Press(menu.VideoButton);
    // Long enough for the card to run out and the coins to be paid, but short enough for the coin
    // label to be still on screen, which is the moment this test needs.
    h.Run(6.5);
    ASSERT_EQ(h.Coins(), 50);
    ASSERT_TRUE(MenuHarness::Shown(AdControl::instance->AdNumCoin));
    EXPECT_FALSE(menu.isActiveAndEnabled()) << "the menu makes room for the coins";
    ASSERT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    h.PressBack();
    ASSERT_TRUE(h.RunUntil([] { return MenuHarness::Shown(LevelGUIControl::instance->TapButton); }, 10));
    // The menu would come back when the coin label ends, so the test waits past that moment before
    // it checks that the menu stayed away.
    h.Run(5);
    EXPECT_FALSE(menu.isActiveAndEnabled());
    EXPECT_NE(h.BackState(), AndroidBackButton::GAME_OVER);
    EXPECT_TRUE(MenuHarness::Shown(LevelGUIControl::instance->TapButton));
    EXPECT_FALSE(MenuHarness::Shown(AdControl::instance->AdNumCoin));
}

// One video per game over: watched, its button stays dim on that menu and comes back at the next one.
TEST(RewardedVideo, TheVideoButtonStaysDimUntilTheNextGameOver) {
    MenuHarness h(0);
    GameMenu* menu = h.LoseOver();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->videoAvailable());
    h.Press(menu->VideoButton);
    // Covers both the card and the coin label after it; the menu is hidden until the label has
    // gone.
    h.Run(11);
    EXPECT_EQ(h.Coins(), 20);
    ASSERT_TRUE(menu->isActiveAndEnabled()) << "the menu is back after the coins";
    EXPECT_FALSE(menu->videoAvailable());
    // A dim button still takes the press, but it answers with a message instead of opening a card.
    h.Press(menu->VideoButton);
    h.Run(0.3);
    EXPECT_FALSE(h.Card().shown());
    EXPECT_EQ(MenuHarness::TextOf(menu->UpDownText), "PLEASE TRY AGAIN LATER");

    h.PressBack();
    ASSERT_TRUE(h.RunUntil([] { return MenuHarness::Shown(LevelGUIControl::instance->TapButton); }, 10));
    menu = h.LoseOver();
    ASSERT_NE(menu, nullptr);
    // The new game over has put the key back to 0, and with it the video is on offer again.
    EXPECT_EQ(h.Key(Keys::SeenAVideo), 0);
    EXPECT_TRUE(menu->videoAvailable());
}

TEST(RewardedVideo, WatchedWhileTheReviewOfferIsUpPaysNoCoins) {
    MenuHarness h(30);
    // The back state is set by hand to the one for the review offer. The video still counts as
    // finished, but with this state up its end pays no coins and leaves SeenAVideo alone.
    h.SetBackState(AndroidBackButton::THIRD_UMPIRE);
    AdControl::instance->ShowIncentivisedVideoAdd();
    h.Run(0.2);
    ASSERT_TRUE(h.Card().shown());
    h.Run(6);
    EXPECT_FALSE(h.Card().shown());
    EXPECT_EQ(h.Coins(), 30);
    EXPECT_EQ(h.Key(Keys::SeenAVideo), 0);
    EXPECT_EQ(AdControl::instance->videosFinished(), 1);
}

TEST(RewardedVideo, NoAdvertsMeansEveryVideoButtonDim) {
    SceneOptions o;
    o.noAdverts = true;
    MenuHarness h(30, 5, {}, o);
    GameMenu& menu = h.ShowMenu();
    h.Run(0.5);
    EXPECT_FALSE(AdControl::instance->CanShowVideoAd());
    EXPECT_FALSE(menu.videoAvailable());
    EXPECT_NEAR(MenuHarness::Opacity(menu.VideoButton), menu.dimOpacity, 1e-3);
    h.Press(menu.VideoButton);
    h.Run(0.1);
    EXPECT_FALSE(h.Card().shown());
    EXPECT_TRUE(MenuHarness::Shown(menu.UpDown));
    EXPECT_EQ(MenuHarness::TextOf(menu.UpDownText), "PLEASE TRY AGAIN LATER");
    h.Run(2);
    // The message goes away by itself within about two seconds, with no press needed.
    EXPECT_FALSE(MenuHarness::Shown(menu.UpDown));
}

TEST(Interstitial, NeverFirstNeverWithin150SecondsNeverOnceRemoveAdsIsOwned) {
    MenuHarness h;
    AdControl& ads = *AdControl::instance;
    ads.ShowInterstitial();
    EXPECT_FALSE(h.adverts.Presenting()) << "the first call of a run shows nothing";
    // The calls come at about 0, 100 and 160 s. The first is refused for being the first, the
    // second because 100 is under 150, and the third goes through.
    h.Run(100);
    ads.ShowInterstitial();
    EXPECT_FALSE(h.adverts.Presenting()) << "only 100 s since the start";
    h.Run(60);
    ads.ShowInterstitial();
    h.Frame();
    ASSERT_TRUE(h.adverts.Presenting());
    EXPECT_FALSE(h.adverts.PresentingRewarded());
    EXPECT_EQ(MenuHarness::TextOf(h.Card().countdown).rfind("CLOSES IN ", 0), 0u);
    h.Press(h.Card().closeButton);
    h.Run(10);
    ads.ShowInterstitial();
    EXPECT_FALSE(h.adverts.Presenting()) << "10 s after the last one";
    EXPECT_EQ(ads.interstitialsShown(), 1);

    h.economy.Give(STI::GetTeamID(TeamID::RemoveAds), 1);
    // By now some 210 s have passed since the last interstitial, so the 150 s limit no longer
    // holds it back and only owning remove-ads can explain the refusal.
    h.Run(200);
    ads.ShowInterstitial();
    EXPECT_FALSE(h.adverts.Presenting()) << "remove-ads is owned";
    EXPECT_EQ(ads.interstitialsShown(), 1);
    EXPECT_EQ(h.Coins(), 0);
}

// A game over with the house advert over it (the first call of a run shows none, the next may come
// 150 s later); the card's countdown is long enough for everything beneath it to come up.
bool GameOverUnderTheCard(MenuHarness& h) {
    h.adverts.SetCountdownSeconds(60);
    AdControl::instance->ShowInterstitial();
    h.Run(160);
    h.Press(LevelGUIControl::instance->TapButton);
    if (!h.RunUntil([] { return GST::instance->CurrentState() == GST::GAME_PLAY; }, 10)) return false;
    GST::instance->GoToGameOver();
    return h.RunUntil([&h] { return h.Card().shown(); }, 10);
}

TEST(Interstitial, OneBackPressOverTheGameOverClosesTheCardAndNothingElse) {
    MenuHarness h;
    ASSERT_TRUE(GameOverUnderTheCard(h));
    ASSERT_TRUE(
        h.RunUntil([] { return GameMenu::instance != nullptr && GameMenu::instance->mainMenuIn(); }, 15))
        << "the game-over menu comes up beneath the card";
    ASSERT_TRUE(h.Card().shown());
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER) << "the menu's back state waits beneath";
    // On the menu beneath, these keys would move the choice and press a button, so an unchanged
    // game-over state shows that none of them got through.
    for (Key k : {Key::Enter, Key::Down, Key::Enter}) {
        h.scene.input().PressKey(k);
        h.Frame();
    }
    EXPECT_EQ(GST::instance->CurrentState(), GST::GAME_OVER) << "the menu's keys wait beneath the card too";
    EXPECT_TRUE(h.Card().shown());
    h.PressBack();
    h.Run(0.5);
    EXPECT_FALSE(h.Card().shown());
    EXPECT_EQ(GST::instance->CurrentState(), GST::GAME_OVER) << "the press closed the card only";
    EXPECT_TRUE(GameMenu::instance->isActiveAndEnabled());
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    h.PressBack();
    EXPECT_TRUE(h.RunUntil([] { return MenuHarness::Shown(LevelGUIControl::instance->TapButton); }, 10))
        << "the next press is the menu's: a new game";
}

TEST(Interstitial, AStoreOfferComingUpBeneathTheCardWaitsForItAndCannotBePressedThroughIt) {
    MenuHarness h;
    ASSERT_TRUE(GameOverUnderTheCard(h));
    StorePushControl* offer = StorePushControl::instance;
    ASSERT_NE(offer, nullptr);
    offer->ShowOffer();
    h.Frame();
    ASSERT_TRUE(offer->IsShowing());
    // The ray is cast at the middle of the interface's own buy button, so the object it returns
    // shows which screen would receive a press there.
    const Vector2 at = offer->PickorBuy->gameObject().GetComponent<UIRect>()->ScreenPosition();
    const GameObject* hit = h.scene.FindComponent<UIEventSystem>()->Raycast(at);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->transform.IsUnder(h.Card().transform())) << "the card is over the offer's button";
    h.Press(&offer->PickorBuy->gameObject());
    EXPECT_EQ(h.Key(Keys::StorePushTrialTeam), 0) << "no trial started through the card";
    EXPECT_TRUE(offer->IsShowing());
    // The press above may have landed on something that closed the card. A back press is sent only
    // if the card is still up, as otherwise it would go to the offer and close that.
    if (h.Card().shown()) {
        h.PressBack();
        h.Run(0.2);
    }
    EXPECT_FALSE(h.Card().shown());
    EXPECT_TRUE(offer->IsShowing()) << "the offer is still there to be seen once the card is gone";
    EXPECT_EQ(h.scene.TopScreen(), offer->screen) << "and has the back key now";
    h.PressBack();
    EXPECT_FALSE(offer->IsShowing()) << "the next press is the offer's";
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    EXPECT_EQ(GST::instance->CurrentState(), GST::GAME_OVER);
}

}  // namespace
