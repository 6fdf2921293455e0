/*
 * Checks purchases that the economy refuses and a trial whose team is bought elsewhere. A hook
 * swaps in a shortened catalogue before the scene is assembled, then the tests buy through the
 * team store, the dive store or the offer. A refused purchase must leave balances and saved keys
 * alone, show no celebration and put a notice where the price stands. The screen must stay usable
 * afterwards, so each test goes on to another item, the close button or a new offer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "StoreHarness.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScrollStrip.h"
#include "platform/ui/UIText.h"
#include "store/DiveGen.h"
#include "store/StoreItemControl.h"
#include "store/StorePushControl.h"
#include "store/StorePushItem.h"
#include "store/TeamGen.h"

namespace {

// The economy with some goods left out of its catalogue, as a faulty catalogue would leave them:
// giving one of them gives nothing.
std::function<void(StoreHarness&)> Without(std::set<std::string> ids) {
    // The returned hook owns its set of ids, so a temporary set may be passed in. The harness
    // calls it after the full catalogue was put into the economy and before the scene is
    // assembled.
    return [ids = std::move(ids)](StoreHarness& s) {
        EconomyCatalog catalog = Store::Catalog();
        std::erase_if(catalog.goods, [&](const EconomyItem& item) { return ids.count(item.itemId) > 0; });
        // The categories list goods by id, so the ids go from there too, or a category would name
        // an item the catalogue lacks.
        for (EconomyCategory& category : catalog.categories)
            std::erase_if(category.itemIds, [&](const std::string& id) { return ids.count(id) > 0; });
        // Called directly on the economy, to put the shortened catalogue in place of the full one
        // the harness set up.
        s.economy.Initialize(catalog);
    };
}

// Every team but the player's own default team is missing.
std::set<std::string> EveryOtherTeam() {
    std::set<std::string> ids;
    // Stops one short of the last number, which is the default team. OwnEverything-style loops
    // that run to TEAM_COUNT - 1 would take that one as well.
    for (int i = 1; i < TEAM_COUNT - 1; ++i) ids.insert(STI::GetTeamID(static_cast<TeamID>(i)));
    return ids;
}

TEST(StorePurchase, ATeamTheEconomyCannotGiveIsNotCelebratedAndSaysSo) {
    const TeamID missing = TeamID::YV;
    StoreHarness h(3, false, Without({STI::GetTeamID(missing)}));
    ASSERT_TRUE(h.ToMainMenu());
    h.Press(LevelGUIControl::instance->StoreButton);
    h.Frame();
    TeamGen* teams = TeamGen::instance;
    teams->CentreOn(missing);
    h.Frame();
    ASSERT_EQ(teams->currentTeam(), missing);
    h.Press(&teams->BuyPick->gameObject());
    EXPECT_FALSE(h.Owns(missing));
    EXPECT_FALSE(StoreItemControl::instance->shown()) << "no UNLOCKED! for a team not given";
    EXPECT_TRUE(StoreControl::instance->IsStoreOpen());
    EXPECT_EQ(teams->price->text, "NOT AVAILABLE");
    EXPECT_EQ(teams->TeamData->text, "1/65");
    EXPECT_EQ(h.prefs.GetInt("unlockedFirstTeam", 0), 0) << "nothing of the purchase is kept";
    // Moving on to another team clears the word, and that one is given as ever.
    h.PressKey(Key::Left);
    // The strip must stand still and its pending update be done before the centred card can be
    // trusted. The wait ends after three seconds at the latest, and the check on the team that
    // follows catches a strip that never moved on.
    h.RunUntil([&] { return !teams->touchRect->moving() && !teams->shouldUpdate; }, 3);
    EXPECT_EQ(teams->price->text, "");
    const TeamID next = teams->currentTeam();
    ASSERT_NE(next, missing);
    h.Press(&teams->BuyPick->gameObject());
    EXPECT_TRUE(h.Owns(next));
    EXPECT_TRUE(StoreItemControl::instance->shown());
}

// Each press of Right moves one pack along, first to the missing DIVE5 and then to DIVE8. The
// refused pack leaves the dives at 0, so the 8 at the end come from the second pack alone.
TEST(StorePurchase, APackTheEconomyCannotGiveLeavesTheDivesAndSaysSo) {
    StoreHarness h(4, false, Without({"dive_5"}));
    ASSERT_TRUE(h.ToMainMenu());
    StoreControl::instance->OpenDiveStore();
    h.Frame();
    DiveGen* dives = DiveGen::instance;
    h.PressKey(Key::Right);
    h.RunUntil([&] { return !dives->touchRect->moving() && !dives->shouldUpdate; }, 3);
    ASSERT_EQ(dives->currentTeam(), DiveID::DIVE5);
    h.Press(&dives->BuyPick->gameObject());
    EXPECT_EQ(h.Balance(Store::DIVE_ID), 0);
    EXPECT_EQ(dives->divesBought(), 0);
    EXPECT_EQ(dives->price->text, "NOT AVAILABLE");
    h.PressKey(Key::Right);
    h.RunUntil([&] { return !dives->touchRect->moving() && !dives->shouldUpdate; }, 3);
    ASSERT_EQ(dives->currentTeam(), DiveID::DIVE8);
    h.Press(&dives->BuyPick->gameObject());
    EXPECT_EQ(h.Balance(Store::DIVE_ID), 8);
    EXPECT_EQ(dives->price->text, "");
}

// With every other team missing, whichever one the offer picks cannot be given. The trial still
// starts, because it only changes the side batting and gives nothing; the refusal comes at the buy
// step.
TEST(StorePurchase, ATrialTeamTheEconomyCannotGiveGivesNoBonusAndTheCloseButtonEndsTheTrial) {
    StoreHarness h(6, false, Without(EveryOtherTeam()));
    ASSERT_TRUE(h.ToMainMenu());
    AndroidBackButton::instance->SetCurrentState(AndroidBackButton::GAME_OVER);
    StorePushControl* offer = StorePushControl::instance;
    offer->ShowOffer();
    h.Frame();
    ASSERT_TRUE(offer->IsShowing());
    const TeamID trial = static_cast<TeamID>(offer->TeamNumber());
    h.Press(&offer->PickorBuy->gameObject());
    ASSERT_EQ(h.Batting(), trial);
    offer->ShowOffer();
    h.Frame();
    ASSERT_TRUE(offer->showingBuyStep());
    h.Press(&offer->PickorBuy->gameObject());
    EXPECT_FALSE(h.Owns(trial));
    EXPECT_EQ(h.Balance(Store::GOLD_COIN_ID), 0) << "no bonus without the team";
    EXPECT_FALSE(offer->StoreItmePush->GetComponent<StorePushItem>()->shown());
    // A refused purchase keeps the offer up, so the player can read the notice and leave by the
    // close button, which restores the default side.
    EXPECT_TRUE(offer->IsShowing());
    EXPECT_EQ(offer->PriceText->text, "NOT AVAILABLE");
    h.Press(offer->screen->FindDescendant("CloseButton"));
    EXPECT_FALSE(offer->IsShowing());
    EXPECT_EQ(h.Batting(), TeamID::DEF);
    EXPECT_EQ(h.prefs.GetInt("StorePushTrialTeam", -1), 0);
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
}

// Ownership gained outside the offer has to end the trial. The first ShowOffer() after it only
// clears the trial and shows nothing, and the second one begins afresh with another team.
TEST(StorePurchase, ATrialTeamGotInTheStoreMeanwhileEndsTheTrialWithoutABuyStep) {
    StoreHarness h(6);
    ASSERT_TRUE(h.ToMainMenu());
    AndroidBackButton::instance->SetCurrentState(AndroidBackButton::GAME_OVER);
    StorePushControl* offer = StorePushControl::instance;
    offer->ShowOffer();
    h.Frame();
    const TeamID trial = static_cast<TeamID>(offer->TeamNumber());
    h.Press(&offer->PickorBuy->gameObject());
    // During the trial the player gets the same team in the store, and goes back to the menu.
    StoreControl::instance->OpenTeamStore();
    h.Frame();
    ASSERT_EQ(TeamGen::instance->currentTeam(), trial) << "the store opens on the side batting";
    h.Press(&TeamGen::instance->BuyPick->gameObject());
    ASSERT_TRUE(h.Owns(trial));
    h.Press(StoreItemControl::instance->screen->FindDescendant("PlayButton"));
    ASSERT_FALSE(StoreControl::instance->IsStoreOpen());
    // Read after the store purchase, so an unchanged balance shows that ending the trial this way
    // pays no bonus.
    const int coins = h.Balance(Store::GOLD_COIN_ID);
    // The trial's game is over: there is nothing left to sell.
    offer->ShowOffer();
    h.Frame();
    EXPECT_FALSE(offer->IsShowing());
    EXPECT_EQ(offer->TeamNumber(), 0);
    EXPECT_EQ(h.prefs.GetInt("StorePushTrialTeam", -1), 0);
    EXPECT_EQ(h.Batting(), trial) << "the team is the player's own now";
    EXPECT_EQ(h.Balance(Store::GOLD_COIN_ID), coins);
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    offer->ShowOffer();
    h.Frame();
    ASSERT_TRUE(offer->IsShowing());
    EXPECT_FALSE(offer->showingBuyStep()) << "the next offer is a new trial";
    EXPECT_NE(static_cast<TeamID>(offer->TeamNumber()), trial);
}

}  // namespace
