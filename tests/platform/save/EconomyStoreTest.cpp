/*
 * Exercises EconomyStore on a small catalogue of coins, dives, packs and lifetime goods. The
 * fixture loads the catalogue, then subscribes one listener for goods and one for currencies,
 * which record what they are told as Change entries. Tests call Give and Take and compare the
 * returned flag, the balance and the recorded events, since a refused call must leave all three
 * consistent. Two tests build their own stores instead: one loads a catalogue with faulty entries,
 * the other closes and reopens a store kept in SQLite.
 */
#include "platform/save/EconomyStore.h"

#include <gtest/gtest.h>

#include <climits>

#include "TempDir.h"
#include "platform/save/SqliteBalanceStorage.h"

namespace {

// The last two fields of an entry are the id a pack pays out and how many of it one pack holds.
// The numbers expected in the tests come from those fields, not from the ids: dive_20 holds 2
// dives.
EconomyCatalog TestCatalog() {
    using K = EconomyItemKind;
    EconomyCatalog catalog;
    catalog.version = 20;
    catalog.currencies = {{K::Currency, "gold_coin", "Coins", "", "", 0}};
    catalog.goods = {
        {K::SingleUseGood, "dive_id", "Dive", "Let it slide baby!", "", 0},
        {K::SingleUsePack, "dive_20", "Dive Pack 1", "A pack of 1 Dives", "dive_id", 2},
        {K::SingleUsePack, "dive_8", "Dive Pack 8", "A pack of 8 Dives", "dive_id", 8},
        {K::SingleUsePack, "coin_bag", "Coin Bag", "", "gold_coin", 50},
        {K::LifetimeGood, "remove_ads", "RemoveAds", "RemoveAds!", "", 0},
        {K::LifetimeGood, "team_india", "India", "India!", "", 0},
        {K::LifetimeGood, "team_default", "Default", "You!", "", 0},
    };
    catalog.categories = {{"Teams", {"remove_ads", "team_india", "team_default"}}};
    return catalog;
}

// One recorded balance-changed call.
struct Change {
    std::string itemId;
    int balance;
    // Negative when something was taken: going from 3 dives to 2 is recorded as balance 2, amount
    // -1.
    int amountAdded;
    // Lets whole vectors of changes be compared, so the tests check the number and order of events
    // as well as their contents.
    bool operator==(const Change&) const = default;
};

class EconomyStoreTest : public testing::Test {
protected:
    // Subscribing comes after Initialize, so the lists hold only changes made from then on. The
    // listeners write to the fixture's own vectors, so a test can clear a list after its setup and
    // look only at what follows.
    EconomyStoreTest() {
        economy.Initialize(TestCatalog());
        economy.SubscribeGoodBalanceChanged([this](const EconomyItem& item, int balance, int added) {
            goods.push_back({item.itemId, balance, added});
        });
        economy.SubscribeCurrencyBalanceChanged([this](const EconomyItem& item, int balance, int added) {
            currencies.push_back({item.itemId, balance, added});
        });
    }

    EconomyStore economy;
    std::vector<Change> goods;
    std::vector<Change> currencies;
};

struct PackCase {
    const char* pack;
    int count;
    const char* contents;
    // Packs given times the amount in one pack: 3 of dive_20 make 3 x 2 = 6 dives. Each case
    // starts from a new fixture and so from a balance of 0.
    int expected;
};

class EconomyStorePacks : public EconomyStoreTest, public testing::WithParamInterface<PackCase> {};

TEST_P(EconomyStorePacks, GivingAPackAddsItsContents) {
    const PackCase& c = GetParam();
    EXPECT_TRUE(economy.Give(c.pack, c.count));
    EXPECT_EQ(economy.GetBalance(c.contents), c.expected);
    EXPECT_EQ(economy.GetBalance(c.pack), 0) << "a pack has no balance of its own";
}

INSTANTIATE_TEST_SUITE_P(Cases, EconomyStorePacks,
                         testing::Values(PackCase{"dive_20", 1, "dive_id", 2},
                                         PackCase{"dive_8", 1, "dive_id", 8},
                                         PackCase{"dive_20", 3, "dive_id", 6},
                                         PackCase{"coin_bag", 2, "gold_coin", 100}));

TEST_F(EconomyStoreTest, PackEventsNameTheContentsWithTheWholeAmount) {
    economy.Give("dive_id", 1);
    economy.Give("dive_8", 1);
    economy.Give("coin_bag", 1);
    // A pack makes one event for its contents, not one per dive: 1 dive plus a pack of 8 gives
    // balance 9 with 8 added.
    EXPECT_EQ(goods, (std::vector<Change>{{"dive_id", 1, 1}, {"dive_id", 9, 8}}));
    EXPECT_EQ(currencies, (std::vector<Change>{{"gold_coin", 50, 50}}));
}

TEST_F(EconomyStoreTest, TakingAPackTakesItsContentsOrNothing) {
    economy.Give("dive_id", 9);
    EXPECT_TRUE(economy.Take("dive_8", 1));
    EXPECT_EQ(economy.GetBalance("dive_id"), 1);
    // One dive is left and this pack stands for 2, so the call is refused as a whole and the
    // single dive stays.
    EXPECT_FALSE(economy.Take("dive_20", 1));
    EXPECT_EQ(economy.GetBalance("dive_id"), 1);
}

TEST_F(EconomyStoreTest, LifetimeGoodsAreOwnedOnceOnly) {
    // Give cuts the amount down to what fits and succeeds if anything was added: 3 asked for, 1
    // added. With the good already owned nothing fits, and the same call returns false.
    EXPECT_TRUE(economy.Give("team_india", 3));
    EXPECT_EQ(economy.GetBalance("team_india"), 1);
    EXPECT_FALSE(economy.Give("team_india", 1)) << "already owned";
    EXPECT_EQ(economy.GetBalance("team_india"), 1);
    EXPECT_EQ(goods, (std::vector<Change>{{"team_india", 1, 1}})) << "one event, for what was really added";
    // Take does not cut the amount down as Give does. Asking for 2 when 1 is owned fails and takes
    // nothing.
    EXPECT_FALSE(economy.Take("team_india", 2));
    EXPECT_TRUE(economy.Take("team_india", 1));
    EXPECT_EQ(economy.GetBalance("team_india"), 0);
}

TEST_F(EconomyStoreTest, UnknownIdsReadZeroAndChangeNothing) {
    // The last id is only the beginning of a real one, dive_id, so a lookup that matched prefixes
    // would fail here.
    for (const char* id : {"team_null", "", "dive"}) {
        EXPECT_EQ(economy.GetBalance(id), 0) << id;
        EXPECT_FALSE(economy.Give(id, 1)) << id;
        EXPECT_FALSE(economy.Take(id, 1)) << id;
        EXPECT_EQ(economy.FindItem(id), nullptr) << id;
    }
    EXPECT_TRUE(goods.empty());
    EXPECT_TRUE(currencies.empty());
}

TEST_F(EconomyStoreTest, TakeBelowZeroIsRefusedAndLeavesTheBalance) {
    economy.Give("gold_coin", 99);
    // Drops the event of the setup call, so that an empty list afterwards proves the refused Take
    // told nobody.
    currencies.clear();
    EXPECT_FALSE(economy.Take("gold_coin", 100));
    EXPECT_EQ(economy.GetBalance("gold_coin"), 99);
    EXPECT_TRUE(currencies.empty());
    EXPECT_TRUE(economy.Take("gold_coin", 99));
    EXPECT_EQ(economy.GetBalance("gold_coin"), 0);
    EXPECT_EQ(currencies, (std::vector<Change>{{"gold_coin", 0, -99}}));
}

TEST_F(EconomyStoreTest, AmountsBelowOneAreRefused) {
    economy.Give("dive_id", 5);
    goods.clear();
    // INT_MIN is here because it has no positive counterpart in an int. Code that turned a Take
    // into a Give by negating the amount would overflow on it.
    for (int amount : {0, -1, INT_MIN}) {
        EXPECT_FALSE(economy.Give("dive_id", amount)) << amount;
        EXPECT_FALSE(economy.Take("dive_id", amount)) << amount;
    }
    EXPECT_EQ(economy.GetBalance("dive_id"), 5);
    EXPECT_TRUE(goods.empty());
}

TEST_F(EconomyStoreTest, BalancesStopAtTheLargestNumberInsteadOfWrapping) {
    EXPECT_TRUE(economy.Give("gold_coin", INT_MAX));
    EXPECT_FALSE(economy.Give("gold_coin", 1));
    EXPECT_TRUE(economy.Give("dive_id", INT_MAX - 1));
    // INT_MAX packs of 8 come to far more than an int can hold, so the multiplication must not
    // wrap. There is room for just one more dive, and the call succeeds with 1 as the amount
    // added.
    EXPECT_TRUE(economy.Give("dive_8", INT_MAX));
    EXPECT_EQ(economy.GetBalance("dive_id"), INT_MAX);
    EXPECT_EQ(goods.back(), (Change{"dive_id", INT_MAX, 1}));
}

TEST_F(EconomyStoreTest, EventsCarryTheNewBalanceAndTheAmountAdded) {
    economy.Give("dive_id", 3);
    economy.Take("dive_id", 1);
    economy.Give("gold_coin", 40);
    economy.Give("remove_ads", 1);
    // Lifetime goods are told to the same listeners as dives, while coins go only to the currency
    // listeners.
    EXPECT_EQ(goods, (std::vector<Change>{{"dive_id", 3, 3}, {"dive_id", 2, -1}, {"remove_ads", 1, 1}}));
    EXPECT_EQ(currencies, (std::vector<Change>{{"gold_coin", 40, 40}}));
}

TEST_F(EconomyStoreTest, UnsubscribedListenersAreNotCalled) {
    int calls = 0;
    const auto token = economy.SubscribeGoodBalanceChanged([&](const EconomyItem&, int, int) { ++calls; });
    economy.Give("dive_id", 1);
    economy.Unsubscribe(token);
    // Removing a token twice, or a number that was never handed out, must do nothing and must not
    // remove another listener.
    economy.Unsubscribe(token);
    economy.Unsubscribe(12345);
    economy.Give("dive_id", 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(goods.size(), 2u) << "other listeners stay";
}

TEST_F(EconomyStoreTest, ListenersMayUnsubscribeAndSubscribeWhileBeingTold) {
    int selfRemoving = 0;
    int removedByOther = 0;
    int addedLater = 0;
    // Both tokens are declared ahead of the listeners because the first lambda captures them by
    // reference. Its victim is filled in only by the second subscription, which has to happen
    // before the first Give.
    EconomyStore::Token self = 0;
    EconomyStore::Token victim = 0;
    self = economy.SubscribeGoodBalanceChanged([&](const EconomyItem&, int, int) {
        ++selfRemoving;
        // The lambda goes on using its captures after this call, so the store must keep a running
        // callback alive until it returns, even once it is unsubscribed.
        economy.Unsubscribe(self);
        economy.Unsubscribe(victim);
        economy.SubscribeGoodBalanceChanged([&](const EconomyItem&, int, int) { ++addedLater; });
    });
    victim = economy.SubscribeGoodBalanceChanged([&](const EconomyItem&, int, int) { ++removedByOther; });
    economy.Give("dive_id", 1);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(removedByOther, 0) << "removed before its turn";
    EXPECT_EQ(addedLater, 0) << "added during the call, told from the next change";
    // By now the first listener and its victim are gone. The one added during the previous change
    // is told for the first time, and as it was added once, its count is 1.
    economy.Give("dive_id", 1);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(addedLater, 1);
}

TEST_F(EconomyStoreTest, AListenerMayChangeBalancesItself) {
    // A reward that pays a coin for every dive gained.
    economy.SubscribeGoodBalanceChanged([&](const EconomyItem& item, int, int added) {
        // The nested Give changes a currency, which this listener does not hear about, so it
        // cannot call itself without end. The check on added keeps a Take of dives from paying
        // coins. Giving dive_20 reports dive_id with 2 added, hence 2 coins.
        if (item.itemId == "dive_id" && added > 0) economy.Give("gold_coin", added);
    });
    economy.Give("dive_20", 1);
    EXPECT_EQ(economy.GetBalance("gold_coin"), 2);
    EXPECT_EQ(currencies, (std::vector<Change>{{"gold_coin", 2, 2}}));
}

TEST_F(EconomyStoreTest, CatalogueLookups) {
    // An ASSERT, because the next line dereferences the pointer and would crash the whole test
    // program if it were null.
    ASSERT_NE(economy.FindItem("dive_20"), nullptr);
    EXPECT_EQ(economy.FindItem("dive_20")->name, "Dive Pack 1");
    EXPECT_EQ(economy.FindItem("gold_coin")->kind, EconomyItemKind::Currency);
    EXPECT_EQ(economy.CategoryItems("Teams"),
              (std::vector<std::string>{"remove_ads", "team_india", "team_default"}));
    EXPECT_TRUE(economy.CategoryItems("Hats").empty());
    ASSERT_NE(economy.CategoryOf("team_india"), nullptr);
    EXPECT_EQ(economy.CategoryOf("team_india")->name, "Teams");
    // A good that is listed in no category gives null, so callers have to check before using the
    // result.
    EXPECT_EQ(economy.CategoryOf("dive_id"), nullptr);
    EXPECT_EQ(economy.version(), 20);
    EXPECT_EQ(EconomyStore::instance, &economy);
}

TEST(EconomyStoreCatalogue, FaultyEntriesAreReportedAndLeftOut) {
    EconomyCatalog catalog = TestCatalog();
    using K = EconomyItemKind;
    catalog.goods.push_back({K::SingleUsePack, "dive_20", "Dive Pack 2", "A pack of 2 Dives", "dive_id", 2});
    catalog.goods.push_back({K::SingleUsePack, "ghost_pack", "Ghost", "", "ghost", 3});
    // The contents of a pack must be a plain good or a currency. A pack inside a pack is refused,
    // even though dive_8 itself is a valid entry.
    catalog.goods.push_back({K::SingleUsePack, "pack_of_packs", "Nested", "", "dive_8", 2});
    catalog.goods.push_back({K::SingleUsePack, "empty_pack", "Empty", "", "dive_id", 0});
    catalog.goods.push_back({K::LifetimeGood, "", "Nameless", "", "", 0});
    catalog.categories[0].itemIds.push_back("team_mars");
    EconomyStore economy;
    // Faults are reported on stderr while Initialize runs, so capturing has to start before it.
    testing::internal::CaptureStderr();
    economy.Initialize(catalog);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(economy.FindItem("dive_20")->name, "Dive Pack 1") << "the first of a repeated id is kept";
    for (const char* gone : {"ghost_pack", "pack_of_packs", "empty_pack", "team_mars"}) {
        EXPECT_EQ(economy.FindItem(gone), nullptr) << gone;
        EXPECT_FALSE(economy.Give(gone, 1)) << gone;
        EXPECT_NE(errors.find(gone), std::string::npos) << gone;
    }
    // All five entries pushed above were dropped, so the store's catalogue is back to the 7 goods
    // it would have had without them.
    EXPECT_EQ(economy.catalog().goods.size(), TestCatalog().goods.size());
    EXPECT_EQ(economy.CategoryItems("Teams").size(), 3u);
    // Searched for by display name, where the loop above searches for ids.
    EXPECT_NE(errors.find("Nameless"), std::string::npos);
}

TEST(EconomyStorePersistence, BalancesSurviveReopeningAndBadOnesAreMended) {
    TempDir temp;
    {
        // This store lives only until the end of the block, so the balances checked further down
        // can have come only from the file.
        EconomyStore economy(std::make_unique<SqliteBalanceStorage>(SaveFile::Open(temp.path())));
        economy.Initialize(TestCatalog());
        economy.Give("gold_coin", 40);
        economy.Give("dive_8", 1);
        economy.Take("dive_id", 3);
        economy.Give("team_india", 1);
        // Not saved anywhere else: every change is committed at once.
    }
    {
        // Balances written by something else: a lifetime good above 1, a negative count, an id the
        // catalogue no longer has.
        auto save = SaveFile::Open(temp.path());
        SqliteBalanceStorage storage(save);
        storage.Store("team_default", 5);
        storage.Store("old_item", 7);
    }
    EconomyStore economy(std::make_unique<SqliteBalanceStorage>(SaveFile::Open(temp.path())));
    // Stored balances count only once a catalogue is loaded, so the 40 coins already in the file
    // read as 0 here.
    EXPECT_EQ(economy.GetBalance("gold_coin"), 0) << "not initialised yet";
    economy.Initialize(TestCatalog());
    EXPECT_EQ(economy.GetBalance("gold_coin"), 40);
    // One pack of 8 less the 3 taken.
    EXPECT_EQ(economy.GetBalance("dive_id"), 5);
    EXPECT_EQ(economy.GetBalance("team_india"), 1);
    EXPECT_EQ(economy.GetBalance("remove_ads"), 0);
    // The stored 5 is brought down to 1, the most a lifetime good can have.
    EXPECT_EQ(economy.GetBalance("team_default"), 1);
    EXPECT_EQ(economy.GetBalance("old_item"), 0);
    // The stored balance of an item no longer sold is kept, in case a later catalogue sells it again.
    EXPECT_EQ(SqliteBalanceStorage(SaveFile::Open(temp.path())).LoadAll().at("old_item"), 7);
}

}  // namespace
