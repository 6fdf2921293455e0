/*
 * Checks the store's catalogue and id lookups, which need no scene, and then the economy at work
 * inside a small one. The catalogue tests pin the order, ids and texts that Store hands out, so a
 * reordered or renamed item fails here. The economy tests join a fresh EconomyStore to a scene
 * with one STI component, load the catalogue and step once. After that a Give or Take can be
 * followed in the balances and in the component's counter texts and icon scales.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Store.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "store/STI.h"

namespace {

// Keeps the order and any repeats of the items, so the result can be checked both by position and
// for duplicates.
std::vector<std::string> Ids(const std::vector<EconomyItem>& items) {
    std::vector<std::string> ids;
    for (const EconomyItem& i : items) ids.push_back(i.itemId);
    return ids;
}

TEST(StoreCatalogue, SeventyOneGoodsInTheirOrder) {
    const std::vector<std::string> goods = Ids(Store::GetGoods());
    ASSERT_EQ(goods.size(), 71u);
    const std::vector<std::string> head = {"dive_id",       "dive_20",        "dive_5",         "dive_3",
                                           "dive_8",        "remove_ads",     "team_australia", "team_india",
                                           "team_srilanka", "team_bangladesh"};
    EXPECT_EQ(std::vector<std::string>(goods.begin(), goods.begin() + 10), head);
    // Spot checks on both sides of a change of group, at 21 and 22 and again at 29 and 30: an item
    // added or lost before them shifts the names and fails.
    EXPECT_EQ(goods[21], "team_uae");
    EXPECT_EQ(goods[22], "team_ipl_punjab");
    EXPECT_EQ(goods[29], "team_ipl_chennai");
    EXPECT_EQ(goods[30], "team_bermuda");
    EXPECT_EQ(goods[69], "team_nw_birmingham");
    EXPECT_EQ(goods.back(), "team_default");
    // dive_20 stands once in the goods (Dive Pack 2 shares its id and is left out).
    EXPECT_EQ(std::count(goods.begin(), goods.end(), "dive_20"), 1);
    // The set drops repeats, so a size of 71 means every id is unique, not just dive_20.
    EXPECT_EQ(std::set<std::string>(goods.begin(), goods.end()).size(), 71u);
}

TEST(StoreCatalogue, TeamsCategoryOrder) {
    const std::vector<EconomyCategory> categories = Store::GetCategories();
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0].name, "Teams");
    const std::vector<std::string>& ids = categories[0].itemIds;
    // 66 is the 71 goods less the five dive items at their head, so an index here is five lower
    // than in the goods: team_uae is 21 there and 16 here.
    ASSERT_EQ(ids.size(), 66u);
    EXPECT_EQ(ids.front(), "remove_ads");
    EXPECT_EQ(ids[1], "team_australia");
    EXPECT_EQ(ids[16], "team_uae");
    EXPECT_EQ(ids[17], "team_ipl_punjab");
    EXPECT_EQ(ids[25], "team_bermuda");
    EXPECT_EQ(ids.back(), "team_default");
}

TEST(StoreCatalogue, NamesAndDescriptionsAsTheStoreShowsThem) {
    EXPECT_EQ(Store::GetVersion(), 20);
    EXPECT_EQ(Store::TeamItem(TeamID::KXIP).description, "Kings XI Punjab!");
    EXPECT_EQ(Store::TeamItem(TeamID::KKR).name, "Koltaka");
    EXPECT_EQ(Store::TeamItem(TeamID::UAE).description, "U.A.E.!");
    EXPECT_EQ(Store::TeamItem(TeamID::DEF).description, "You!");
    EXPECT_EQ(Store::DIVE_1.name, "Dive Pack 1");
    EXPECT_EQ(Store::DIVE_1.description, "A pack of 1 Dives");
    EXPECT_EQ(Store::DIVE.description, "Let it slide baby!");
    EXPECT_EQ(Store::GetCurrencies().at(0).itemId, "gold_coin");
    EXPECT_TRUE(Store::GetCurrencyPacks().empty());
}

TEST(StoreLookups, ItemIdsOfTeamsAndDives) {
    EXPECT_EQ(STI::GetTeamID(TeamID::RemoveAds, false), "remove_ads");
    EXPECT_EQ(STI::GetTeamID(TeamID::Oman, true), "team_oman");
    // Numbers with no team, one too high and one negative, give the fallback id.
    EXPECT_EQ(STI::GetTeamID(static_cast<TeamID>(66)), "team_null");
    EXPECT_EQ(STI::GetTeamID(static_cast<TeamID>(-1)), "team_null");
    EXPECT_EQ(STI::GetDiveID(DiveID::DIVE3), "dive_3");
    EXPECT_EQ(STI::GetDiveID(DiveID::DIVE8), "dive_8");
    EXPECT_EQ(STI::GetDiveID(static_cast<DiveID>(7)), "dive");
}

class EconomyTest : public ::testing::Test {
protected:
    // The economy is registered and has its catalogue before the component is added, and both
    // icons are set before Begin, so everything is in place when the scene starts.
    void SetUp() override {
        scene.services().economy = &economy;
        Store::InitialiseEconomy(&economy);
        GameObject& counters = scene.CreateObject("Counters");
        sti = counters.AddComponent<STI>();
        sti->coins = &scene.CreateObject("CoinIcon");
        sti->dive = &scene.CreateObject("DiveIcon");
        // A resting scale other than the coin icon's shows that each icon returns to its own size.
        sti->dive->transform.localScale = Vector3{2, 2, 2};
        scene.Begin();
        scene.Step(1.0f / 60);
    }
    // Steps whole frames and cuts off the fraction: 0.05 s gives 3 steps, 0.1 s gives 6.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) scene.Step(1.0f / 60);
    }
    // Declared before the scene and so destroyed after it, because the scene's services point to
    // it.
    EconomyStore economy;
    Scene scene;
    STI* sti = nullptr;
};

TEST_F(EconomyTest, PacksGiveTheirDives) {
    ASSERT_TRUE(economy.initialized());
    EXPECT_TRUE(economy.Give("dive_20", 1));
    EXPECT_EQ(STI::GetNumberOfDives(), 2);
    EXPECT_TRUE(economy.Give("dive_8", 1));
    EXPECT_EQ(STI::GetNumberOfDives(), 10);
    EXPECT_FALSE(STI::IsTeamUnlocked(TeamID::India));
    economy.Give(STI::GetTeamID(TeamID::India), 1);
    EXPECT_TRUE(STI::IsTeamUnlocked(TeamID::India));
    EXPECT_FALSE(STI::IsTeamUnlocked(static_cast<TeamID>(66)));
}

TEST_F(EconomyTest, InitialisingTwiceKeepsTheFirstCatalogue) {
    economy.Give("gold_coin", 5);
    Store::InitialiseEconomy(&economy);
    EXPECT_EQ(economy.GetBalance("gold_coin"), 5);
}

TEST_F(EconomyTest, CountersFollowDivesAndCoinsOnly) {
    economy.Give("dive_id", 3);
    economy.Take("dive_id", 1);
    // The text follows the balance (3 - 1 = 2) inside the call itself; only the icon's animation
    // needs frames.
    EXPECT_EQ(sti->diveNumber, "2");
    Run(0.1f);
    EXPECT_LT(sti->dive->transform.localScale.x, 2.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(sti->dive->transform.localScale.x, 2.0f);

    // A team is a balance change too, yet it must leave the dive text alone, and the coin text
    // stays empty until coins change.
    economy.Give(STI::GetTeamID(TeamID::England), 1);
    EXPECT_EQ(sti->diveNumber, "2");
    EXPECT_EQ(sti->coinNumber, "");

    // The gains come 3 frames apart, while the dive icon above was still off its scale after 6, so
    // the animations overlap. The icon must still end at exactly 1 and not drift with each
    // restart.
    for (int i = 0; i < 5; ++i) {
        economy.Give("gold_coin", 20);
        Run(0.05f);
    }
    EXPECT_EQ(sti->coinNumber, "100");
    Run(1);
    EXPECT_FLOAT_EQ(sti->coins->transform.localScale.x, 1.0f);
}

}  // namespace
