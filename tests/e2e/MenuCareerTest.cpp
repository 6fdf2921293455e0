#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "autoplay/MenuAutoPlayer.h"
#include "core/OverLog.h"
#include "store/BonusCoinTween.h"
#include "store/FreeTeamGift.h"
#include "store/GiftControl.h"
#include "store/MenuHarness.h"
#include "store/RotateCoin.h"
#include "ui/LevelGUIControl.h"

namespace {

// One balance change as the economy reported it, with the frame it came in.
struct Change {
    int64_t frame;
    std::string item;
    int amount;
};

// What the screens did in one frame, from their own counts.
struct FrameDeeds {
    int tosses = 0;      // team tosses and prize tosses paid
    int diveTosses = 0;  // prize tosses won with dives
    int gifts = 0;       // gifts paid
    int giftCoins = 0;   // what they paid
    int videos = 0;      // videos watched to the end
};

// A long career of the built-in player from an empty save with a pinned clock: it plays, claims the
// prize when due, opens the gifts, tosses when it has 100 coins, watches adverts and closes some
// early. Every coin, dive and team it ends with is accounted for by a change the economy announced,
// and every change is one the game makes, in the frame the screen that makes it says it did.
TEST(MenuCareer, EveryCoinDiveAndTeamAddsUpToTheGivesAndTakesOfTheRun) {
    SceneOptions o;
    o.autoplay = true;
    o.clockStart = LocalTime::FromCivil(2026, 3, 1, 9, 0, 0);
    // A player who loses now and then comes by the menu often.
    o.autoplaySkill = 0.5f;
    MenuHarness h(0, 21, {}, o);
    std::vector<Change> ledger;
    int64_t step = -1;
    auto listen = [&](const EconomyItem& item, int, int added) {
        ledger.push_back({step, item.itemId, added});
    };
    h.economy.SubscribeCurrencyBalanceChanged(listen);
    h.economy.SubscribeGoodBalanceChanged(listen);
    std::map<std::string, int> start;
    for (const std::string& id : {Store::GOLD_COIN_ID, Store::DIVE_ID}) start[id] = h.economy.GetBalance(id);
    std::set<std::string> ownedAtStart;
    for (int t = 0; t <= 65; ++t) {
        const std::string id = STI::GetTeamID(static_cast<TeamID>(t));
        if (h.economy.GetBalance(id) > 0) ownedAtStart.insert(id);
    }

    std::map<int64_t, FrameDeeds> deeds;
    auto tosses = [] { return FreeTeamGift::instance->tossesPaid() + RotateCoin::instance->tossesPaid(); };
    int lastTosses = tosses();
    int lastRotate = RotateCoin::instance->tossesPaid();
    int lastGifts = GiftControl::instance->giftsOpened();
    int lastVideos = AdControl::instance->videosFinished();
    // The career keeps going: overs end all through it, on the pitch coins are picked up.
    OverLog* overs = h.scene.FindComponent<OverLog>();
    ASSERT_NE(overs, nullptr);
    int oversEnded = 0, pitchCoins = 0;
    double lastOverEnd = h.scene.time().time, longestWait = 0;
    const double seconds = 2400;
    for (int64_t i = 0; i < static_cast<int64_t>(seconds * FRAME_RATE); ++i) {
        const int64_t frame = step = i;
        h.Frame();
        for (const OverRecord& r : overs->Drain()) {
            ++oversEnded;
            for (const auto& [name, n] : r.counts) pitchCoins += name == "coins" ? n : 0;
            longestWait = std::max(longestWait, h.scene.time().time - lastOverEnd);
            lastOverEnd = h.scene.time().time;
        }
        FrameDeeds d;
        d.tosses = tosses() - lastTosses;
        if (RotateCoin::instance->tossesPaid() > lastRotate && !RotateCoin::instance->wonTeam())
            d.diveTosses = 1;
        d.gifts = GiftControl::instance->giftsOpened() - lastGifts;
        d.giftCoins = d.gifts > 0 ? GiftControl::instance->lastCoins() : 0;
        d.videos = AdControl::instance->videosFinished() - lastVideos;
        if (d.tosses || d.gifts || d.videos) deeds[frame] = d;
        lastTosses = tosses();
        lastRotate = RotateCoin::instance->tossesPaid();
        lastGifts = GiftControl::instance->giftsOpened();
        lastVideos = AdControl::instance->videosFinished();
    }

    // Every balance is where the announced changes put it.
    std::map<std::string, int> sum;
    for (const Change& c : ledger) sum[c.item] += c.amount;
    for (const std::string& id : {Store::GOLD_COIN_ID, Store::DIVE_ID})
        EXPECT_EQ(h.economy.GetBalance(id), start[id] + sum[id]) << id;
    std::set<std::string> teamsGiven;
    for (const Change& c : ledger) {
        if (c.item == Store::GOLD_COIN_ID || c.item == Store::DIVE_ID) continue;
        EXPECT_EQ(c.amount, 1) << c.item;
        EXPECT_FALSE(ownedAtStart.contains(c.item)) << c.item << " was owned already";
        EXPECT_TRUE(teamsGiven.insert(c.item).second) << c.item << " given twice";
    }
    for (int t = 0; t <= 65; ++t) {
        const std::string id = STI::GetTeamID(static_cast<TeamID>(t));
        EXPECT_EQ(h.economy.GetBalance(id) > 0, ownedAtStart.contains(id) || teamsGiven.contains(id)) << id;
    }

    // Every change is one the game makes, and the screens' own deeds match them frame by frame.
    int pickups = 0, videoCoins = 0, giftCoins = 0, tossTakes = 0, reviewTakes = 0, offerCoins = 0;
    std::map<int64_t, std::vector<const Change*>> byFrame;
    for (const Change& c : ledger) byFrame[c.frame].push_back(&c);
    for (const auto& [frame, changes] : byFrame) {
        const FrameDeeds d = deeds.contains(frame) ? deeds[frame] : FrameDeeds{};
        int takes = 0, twenties = 0, gift = 0, prizeDives = 0, prizeTeams = 0;
        for (const Change* c : changes) {
            const bool coins = c->item == Store::GOLD_COIN_ID, dives = c->item == Store::DIVE_ID;
            if (coins && c->amount == -100)
                ++takes;
            else if (coins && c->amount == 1)
                ++pickups;
            else if (coins && c->amount == 20 && d.videos > 0)
                ++twenties;
            else if (coins && d.gifts > 0 && c->amount == d.giftCoins)
                gift += c->amount;
            else if (coins && c->amount == 200)
                ++offerCoins;
            else if (dives && (c->amount == 2 || c->amount == 3 || c->amount == 5) && d.diveTosses > 0)
                ++prizeDives;
            else if (dives && (c->amount == 1 || c->amount == -1 || c->amount == 3 || c->amount == 5 ||
                               c->amount == 8)) {
            } else if (!coins && !dives && d.tosses > 0)
                ++prizeTeams;
            else if (!coins && !dives) {
            } else {
                ADD_FAILURE() << "frame " << frame << ": " << c->item << " changed by " << c->amount;
            }
        }
        // A paid toss takes its 100 coins and gives its prize in the same frame.
        EXPECT_EQ(std::min(takes, d.tosses), d.tosses) << "frame " << frame;
        tossTakes += d.tosses;
        reviewTakes += takes - d.tosses;
        EXPECT_EQ(prizeDives, d.diveTosses) << "frame " << frame;
        EXPECT_LE(prizeTeams, d.tosses) << "frame " << frame;
        EXPECT_EQ(gift, d.giftCoins) << "frame " << frame;
        EXPECT_LE(twenties, d.videos) << "frame " << frame;
        videoCoins += 20 * twenties;
        giftCoins += gift;
    }
    // Every gift paid and every toss paid shows in the ledger.
    int giftsPaid = 0, giftSum = 0;
    for (const auto& [frame, d] : deeds) {
        giftsPaid += d.gifts;
        giftSum += d.giftCoins;
    }
    EXPECT_EQ(giftCoins, giftSum);
    EXPECT_EQ(tossTakes, tosses());

    // The built-in player used what the menu offers.
    const auto* hand = h.scene.FindComponent<MenuAutoPlayer>();
    ASSERT_NE(hand, nullptr);
    EXPECT_GE(giftsPaid, 3) << "prizes claimed";
    EXPECT_GE(tosses(), 2) << "tosses";
    EXPECT_GE(videoCoins, 20) << "videos watched";
    EXPECT_GE(hand->videosSkipped(), 1) << "adverts closed early";
    EXPECT_GT(pitchCoins, 0);
    // Coins of one come from the pitch and from the bonus coin of the level screen (the over's count
    // misses a coin picked up after the over ended).
    const auto* bonus = LevelGUIControl::instance->BonusCoin->GetComponent<BonusCoinTween>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_GT(bonus->coinsGiven(), 0);
    EXPECT_GE(pickups, pitchCoins + bonus->coinsGiven());
    EXPECT_GE(overs->Summary().games, 5);
    longestWait = std::max(longestWait, h.scene.time().time - lastOverEnd);
    EXPECT_LT(longestWait, 300) << "no over ended for that long: a screen held the player";
    std::printf(
        "career: %d games, %d overs, %d gifts (%d coins), %d tosses, %d review takes, %d coins from videos "
        "(%d skipped), "
        "%d pickups, %d offer bonuses, %zu teams won, end: %d coins %d dives\n",
        overs->Summary().games, oversEnded, giftsPaid, giftCoins, tosses(), reviewTakes, videoCoins,
        hand->videosSkipped(), pickups, offerCoins, teamsGiven.size(), h.Coins(), h.Dives());
}

}  // namespace
