/*
 * Walks the team offer through its two steps, a free trial and then a purchase, on a full headless
 * scene over an in-memory save. The fixture brings the scene to the main menu and sets the
 * game-over back state. Tests then call for an offer, answer it with taps or keys, and check
 * batting side, ownership, stored keys and back state. The offer's state lives in the scene and
 * its save, so calling for a second offer after an accepted trial brings the buy step for that
 * same team. The last tests seed the save before assembly to check what a start makes of it.
 */
#include <gtest/gtest.h>

#include "StoreHarness.h"
#include "core/Keys.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "store/StorePushControl.h"
#include "store/StorePushItem.h"

namespace {

// Meant to be passed as the fixture's setup callback, so the teams are owned before the scene is
// assembled. One unit of each team's item is enough, since Owns() only asks for a balance above
// zero.
void OwnEverything(StoreHarness& s) {
    for (int i = 1; i < TEAM_COUNT; ++i) s.economy.Give(STI::GetTeamID(static_cast<TeamID>(i)), 1);
}

// The game-over menu is up (back state 5) when the offer comes.
struct Offer : StoreHarness {
    StorePushControl* offer = nullptr;
    // The base constructor runs the callback and assembles the scene before this struct's own
    // members are initialised, so a callback may touch only what StoreHarness holds. Autoplay is
    // off, which leaves the tests as the only source of input.
    explicit Offer(const std::function<void(StoreHarness&)>& before = {}, uint64_t seed = 6)
        : StoreHarness(seed, false, before) {
        // An EXPECT because gtest's fatal assertions cannot be used in a constructor; after a
        // failure here the body still carries on.
        EXPECT_TRUE(ToMainMenu());
        offer = StorePushControl::instance;
        AndroidBackButton::instance->SetCurrentState(AndroidBackButton::GAME_OVER);
    }
    // Asks for the offer directly instead of playing a game to its end, then steps one frame
    // before the test looks at the screen or taps it.
    void Show() {
        offer->ShowOffer();
        Frame();
    }
    // One button answers both steps: it starts the trial on the first and buys the team on the
    // second, so the step showing decides what this press does.
    void PressMain() { Press(&offer->PickorBuy->gameObject()); }
    void PressClose() { Press(offer->screen->FindDescendant("CloseButton")); }
    std::string Label() const { return UIBuilder::LabelOf(*offer->PickorBuy)->text; }
};

// With no team left to offer, ShowOffer must leave everything as it was: no screen, team number 0,
// and the back state still the menu's rather than STORE_PUSH.
TEST(StoreOffer, APlayerWhoOwnsEveryTeamGetsNoOfferAndKeepsTheirTeam) {
    Offer h(OwnEverything);
    const TeamID batting = h.Batting();
    h.Show();
    EXPECT_FALSE(h.offer->IsShowing());
    EXPECT_EQ(h.offer->TeamNumber(), 0);
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    EXPECT_EQ(h.Batting(), batting);
}

TEST(StoreOffer, ATrialThenTheBuyStepClosedGivesTheOwnTeamBackAndNoCoins) {
    Offer h;
    h.Show();
    ASSERT_TRUE(h.offer->IsShowing());
    EXPECT_FALSE(h.offer->showingBuyStep());
    EXPECT_EQ(h.BackState(), AndroidBackButton::STORE_PUSH);
    const TeamID trial = static_cast<TeamID>(h.offer->TeamNumber());
    EXPECT_FALSE(h.Owns(trial));
    EXPECT_NE(trial, TeamID::DEF);
    EXPECT_EQ(h.offer->UpText->text, "TRY THE NEXT GAME WITH");
    EXPECT_EQ(h.offer->NameText->text, TeamHandler::DisplayName(trial));
    EXPECT_FALSE(h.Shown(h.offer->Price));
    EXPECT_FALSE(h.Shown(h.offer->Coin));
    EXPECT_EQ(h.Label(), "TRY IT FREE");
    EXPECT_FALSE(h.offer->mainGuy->picture.empty());
    h.Shot("offer-trial");

    h.PressMain();
    EXPECT_FALSE(h.offer->IsShowing());
    EXPECT_EQ(h.Batting(), trial) << "the next game is played with the offered team";
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    EXPECT_EQ(h.offer->TeamNumber(), static_cast<int>(trial)) << "no new offer while the trial runs";
    // The trial is written to the save along with the side to return to; the buy step's close
    // depends on that second key to give the player's own team back.
    EXPECT_EQ(h.prefs.GetInt("StorePushTrialTeam", 0), static_cast<int>(trial));
    EXPECT_EQ(h.prefs.GetInt("StorePushOldTeam", 0), static_cast<int>(TeamID::DEF));

    const int coins = h.Balance(Store::GOLD_COIN_ID);
    h.Show();
    ASSERT_TRUE(h.offer->showingBuyStep());
    EXPECT_EQ(h.offer->UpText->text, "BUY THIS TEAM NOW AND GET BONUS\n200");
    EXPECT_EQ(h.offer->NameText->text, TeamHandler::DisplayName(trial));
    EXPECT_TRUE(h.Shown(h.offer->Price));
    EXPECT_TRUE(h.Shown(h.offer->Coin));
    EXPECT_EQ(h.Label(), "GET IT + 200 COINS");
    EXPECT_EQ(h.offer->NewItem(), trial);
    // The number is cleared as soon as the buy step shows, so from here the team has to be read
    // from NewItem().
    EXPECT_EQ(h.offer->TeamNumber(), 0);
    h.Shot("offer-buy");

    h.PressClose();
    EXPECT_FALSE(h.offer->IsShowing());
    EXPECT_EQ(h.Batting(), TeamID::DEF);
    EXPECT_FALSE(h.Owns(trial));
    EXPECT_EQ(h.Balance(Store::GOLD_COIN_ID), coins);
    // The fallback of -1 tells a key that was written back to 0 from one that was never stored.
    EXPECT_EQ(h.prefs.GetInt("StorePushTrialTeam", -1), 0);
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    h.Show();
    EXPECT_FALSE(h.offer->showingBuyStep()) << "the trial is over: a new team is offered";
}

TEST(StoreOffer, BuyingAfterATrialGivesTheTeamAndTwoHundredCoinsAndPlayTakesIt) {
    Offer h;
    h.Show();
    const TeamID trial = static_cast<TeamID>(h.offer->TeamNumber());
    h.PressMain();
    h.Show();
    // Read after the buy step is up and before the press, so the difference is the purchase alone:
    // a balance of 0 must become 200.
    const int coins = h.Balance(Store::GOLD_COIN_ID);
    h.PressMain();
    EXPECT_TRUE(h.Owns(trial));
    EXPECT_EQ(h.Balance(Store::GOLD_COIN_ID), coins + StorePushControl::BONUS_COINS);
    EXPECT_EQ(h.prefs.GetInt("StorePushTrialTeam", -1), 0);
    StorePushItem* cheer = h.offer->StoreItmePush->GetComponent<StorePushItem>();
    ASSERT_TRUE(cheer->shown());
    EXPECT_FALSE(h.offer->IsShowing());
    EXPECT_EQ(h.scene.TopScreen(), &cheer->gameObject()) << "the celebration has the back key and touches";
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER) << "the menu's state waits beneath";
    EXPECT_EQ(h.offer->teamName->text, TeamHandler::DisplayName(trial));
    EXPECT_FALSE(h.offer->teamSprite->picture.empty());
    h.Run(0.5);
    h.Shot("offer-celebration");
    // Buying grants the team but does not put it in to bat; this button does that, which is why
    // the batting side is checked only afterwards.
    h.Press(cheer->gameObject().FindDescendant("PlayButton"));
    EXPECT_FALSE(cheer->shown());
    EXPECT_EQ(h.Batting(), trial);
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    // The next offer can be answered: its panel is back under the player's finger.
    h.Show();
    ASSERT_TRUE(h.offer->IsShowing());
    EXPECT_TRUE(h.Shown(h.offer->sliderIn));
    h.PressClose();
    EXPECT_FALSE(h.offer->IsShowing());
}

// The offer is on top of the game-over screens: the menu's state written beneath it meanwhile waits,
// one back press closes the offer alone, and the next is the menu's.
TEST(StoreOffer, TheOfferOwnsTheBackKeyWhateverComesUpBeneathIt) {
    Offer h;
    h.Show();
    ASSERT_TRUE(h.offer->IsShowing());
    EXPECT_EQ(h.scene.TopScreen(), h.offer->screen);
    // Remembered so that the first back press can be shown to leave the game state alone, while
    // the second, with no screen on top, reaches the menu.
    const int gst = GST::instance->CurrentState();
    AndroidBackButton::instance->SetCurrentState(AndroidBackButton::GAME_OVER);  // the menu comes up
    h.Run(0.5);
    ASSERT_TRUE(h.offer->IsShowing()) << "nothing beneath takes it down";
    h.PressBack();
    EXPECT_FALSE(h.offer->IsShowing());
    EXPECT_EQ(h.scene.TopScreen(), nullptr);
    EXPECT_EQ(GST::instance->CurrentState(), gst) << "the press closed the offer only";
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    h.PressBack();
    EXPECT_EQ(GST::instance->CurrentState(), GST::GAME_START) << "the next press is the menu's";
}

// Counterpart to the play button: leaving the celebration by the back key keeps the purchase, yet
// the side that batted before the trial stays in.
TEST(StoreOffer, TheBackKeyOnTheCelebrationClosesItAndKeepsTheOwnTeam) {
    Offer h;
    h.Show();
    const TeamID trial = static_cast<TeamID>(h.offer->TeamNumber());
    h.PressMain();
    h.Show();
    h.PressMain();
    h.PressBack();
    EXPECT_FALSE(h.offer->StoreItmePush->activeSelf());
    EXPECT_TRUE(h.Owns(trial));
    EXPECT_EQ(h.Batting(), TeamID::DEF);
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
}

TEST(StoreOffer, ClosingTheTrialStepStartsNoTrial) {
    Offer h;
    h.Show();
    const TeamID batting = h.Batting();
    h.PressBack();
    EXPECT_FALSE(h.offer->IsShowing());
    // Back to 0, so the declined team is not taken for a running trial and the next offer is again
    // a first step.
    EXPECT_EQ(h.offer->TeamNumber(), 0);
    EXPECT_EQ(h.Batting(), batting);
    EXPECT_EQ(h.prefs.GetInt("StorePushTrialTeam", 0), 0);
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    h.Show();
    EXPECT_FALSE(h.offer->showingBuyStep());
}

TEST(StoreOffer, TheEnterKeyAcceptsTheTrial) {
    Offer h;
    h.Show();
    const TeamID trial = static_cast<TeamID>(h.offer->TeamNumber());
    h.PressKey(Key::Enter);
    EXPECT_FALSE(h.offer->IsShowing());
    EXPECT_EQ(h.Batting(), trial);
}

TEST(StoreOffer, TheBackKeyInTheOfferStateWithNoOfferUpLeavesTheTeam) {
    Offer h;
    // Sets the back state without an offer on screen. The press must still lead out to the
    // game-over state, and must not hand back an old team when no trial was started.
    AndroidBackButton::instance->SetCurrentState(AndroidBackButton::STORE_PUSH);
    const TeamID batting = h.Batting();
    h.PressBack();
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    EXPECT_EQ(h.Batting(), batting);
}

TEST(StoreOffer, ARunningTrialSurvivesARestart) {
    Offer h([](StoreHarness& s) {
        // The trial keys hold the plain TeamID value, whereas currentBattingTeam uses the
        // numbering of StoredNumberOf; mixing the two would name a different side wherever they
        // differ. India is not owned here, so only the trial key justifies it batting.
        s.prefs.SetInt("StorePushTrialTeam", static_cast<int>(TeamID::India));
        s.prefs.SetInt("StorePushOldTeam", static_cast<int>(TeamID::DEF));
        s.prefs.SetInt("currentBattingTeam", TeamHandler::StoredNumberOf(TeamID::India));
    });
    EXPECT_EQ(h.Batting(), TeamID::India);
    EXPECT_TRUE(h.offer->trialRunning());
    EXPECT_EQ(h.offer->TeamNumber(), static_cast<int>(TeamID::India));
    h.Show();
    EXPECT_TRUE(h.offer->showingBuyStep());
    h.PressClose();
    EXPECT_EQ(h.Batting(), TeamID::DEF);
}

// Same kind of save as the restart test but without trial keys: a side neither owned nor on trial
// falls back to the default, in the stored value and in the handler's live field.
TEST(StoreOffer, AStoredBattingSideThePlayerDoesNotOwnIsRevertedAtStart) {
    Offer h([](StoreHarness& s) {
        s.prefs.SetInt("currentBattingTeam", TeamHandler::StoredNumberOf(TeamID::England));
    });
    EXPECT_EQ(h.Batting(), TeamID::DEF);
    EXPECT_EQ(TeamHandler::instance->currentBattingTeam, TeamID::DEF);
    EXPECT_FALSE(h.offer->trialRunning());
}

TEST(StoreOffer, AnOwnedStoredBattingSideStaysAtStart) {
    Offer h([](StoreHarness& s) {
        // Ownership is the only difference from the test above, so it alone decides that England
        // stays.
        s.economy.Give(STI::GetTeamID(TeamID::England), 1);
        s.prefs.SetInt("currentBattingTeam", TeamHandler::StoredNumberOf(TeamID::England));
    });
    EXPECT_EQ(h.Batting(), TeamID::England);
}

}  // namespace
