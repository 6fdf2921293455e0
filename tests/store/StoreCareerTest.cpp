#include <gtest/gtest.h>

#include <map>
#include <set>

#include "StoreHarness.h"
#include "autoplay/StoreAutoPlayer.h"
#include "core/Keys.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEventSystem.h"
#include "store/DiveGen.h"
#include "store/StorePushControl.h"
#include "store/StorePushItem.h"
#include "store/TeamGen.h"
#include "ui/GameOverGUIControl.h"

namespace {

// A long career of the built-in player from an empty save, with the store and its offers: between
// games the player leaves the game and comes back now and then, as a phone player does, which lets
// the offers come.
TEST(StoreCareer, TheBuiltInPlayerCollectsTeamsAndDivesAndNoTrialOutlivesItsGame) {
    StoreHarness h(21, true, [](StoreHarness& s) {
        s.skill = 0.45f;
        // Six returns to the game already: the offers may come from the first game over.
        s.prefs.SetInt("SessionCount", 6);
    });
    int diveDelta = 0;
    std::map<int, int> diveChanges;
    h.economy.SubscribeGoodBalanceChanged([&](const EconomyItem& item, int, int added) {
        if (item.itemId != Store::DIVE_ID) return;
        diveDelta += added;
        ++diveChanges[added];
    });
    ASSERT_TRUE(h.ToMainMenu());
    StorePushControl* offer = StorePushControl::instance;
    StoreAutoPlayer* hand = h.scene.FindComponent<StoreAutoPlayer>();
    ASSERT_NE(hand, nullptr);

    int games = 0, trials = 0, buySteps = 0, kept = 0;
    std::set<TeamID> battedWith;
    bool wasOver = false, offerWasUp = false, wasLevel = false;
    int offers = 0;
    bool wasBuyStep = false;
    int trialGames = 0;
    TeamID trialTeam = TeamID::RemoveAds;
    const int wanted = 60;
    const bool finished = h.RunUntil(
        [&] {
            const int state = h.scene.FindComponent<GST>()->CurrentState();
            const bool over = state == GST::GAME_OVER;
            if (over && !wasOver) {
                ++games;
                if (trialTeam != TeamID::RemoveAds) ++trialGames;
            }
            if (!over && wasOver && std::getenv("STORE_CAREER_TRACE"))
                std::printf("game %d follow-up %d sessions %d push %d lose %d scram %d\n", games,
                            static_cast<int>(GameOverGUIControl::instance->lastFollowUp()),
                            h.prefs.GetInt("SessionCount", 0), h.prefs.GetInt("CountPush", 0),
                            h.prefs.GetInt("LoseCount", 0), h.prefs.GetInt("Scram", 2));
            wasOver = over;
            // Now and then, on the level screen before a game, the player leaves and comes back
            // (twice, which keeps the count of returns even, as the offers want).
            const bool level = StoreHarness::LevelShown();
            if (level && !wasLevel && games > 0 && games % 5 == 0) {
                for (int i = 0; i < 2; ++i) {
                    h.scene.SendApplicationPause(true);
                    h.scene.SendApplicationPause(false);
                }
            }
            wasLevel = level;
            if (state == GST::GAME_PLAY) {
                const TeamID batting = h.Batting();
                battedWith.insert(batting);
                // Every game is played with an owned team, or with the one trial team of this game.
                const int running = h.prefs.GetInt("StorePushTrialTeam", 0);
                EXPECT_TRUE(h.Owns(batting) || static_cast<int>(batting) == running)
                    << "game " << games << " bats with " << static_cast<int>(batting);
            }
            const bool offerUp = offer->IsShowing();
            if (offerUp && !offerWasUp) {
                ++offers;
                if (offer->showingBuyStep()) {
                    ++buySteps;
                    EXPECT_EQ(offer->NewItem(), trialTeam) << "the buy step offers the team tried";
                    EXPECT_LE(trialGames, 1) << "a trial lasts one game";
                } else {
                    EXPECT_EQ(trialTeam, TeamID::RemoveAds) << "no new trial while one runs";
                }
                wasBuyStep = offer->showingBuyStep();
            }
            if (!offerUp && offerWasUp) {
                if (wasBuyStep) {
                    if (h.Owns(offer->NewItem())) ++kept;
                    trialTeam = TeamID::RemoveAds;
                } else if (h.prefs.GetInt("StorePushTrialTeam", 0) != 0) {
                    ++trials;
                    trialTeam = static_cast<TeamID>(h.prefs.GetInt("StorePushTrialTeam", 0));
                    trialGames = 0;
                }
            }
            offerWasUp = offerUp;
            // Once an offer screen is gone the batting side is owned, or it is the trial's.
            if (!offerUp && !offer->StoreItmePush->activeSelf() && trialTeam == TeamID::RemoveAds &&
                state != GST::GAME_PLAY) {
                EXPECT_TRUE(h.Owns(h.Batting()) || h.Batting() == TeamID::DEF);
            }
            EXPECT_GE(h.Balance(Store::DIVE_ID), 0);
            if (std::getenv("STORE_CAREER_TRACE") && h.scene.time().frameCount % 3600 == 0)
                std::printf("t %.0f games %d gst %d back %d busy %d store %d offer %d cheer %d level %d\n",
                            h.scene.time().unscaledTime, games, state, h.BackState(), (int)hand->Busy(),
                            (int)StoreControl::instance->IsStoreOpen(), (int)offer->IsShowing(),
                            (int)offer->StoreItmePush->activeSelf(), (int)StoreHarness::LevelShown());
            static bool told = false;
            if (std::getenv("STORE_CAREER_TRACE") && !told && offer->IsShowing() &&
                h.scene.time().unscaledTime > 1500) {
                told = true;
                const Vector2 at = offer->PickorBuy->gameObject().GetComponent<UIRect>()->ScreenPosition();
                const GameObject* hit = h.scene.FindComponent<UIEventSystem>()->Raycast(at);
                std::printf("at %.0f %.0f hit:", at.x, at.y);
                for (const Transform* t = hit ? &hit->transform : nullptr; t; t = t->parent())
                    std::printf(" <%s", t->gameObject().name.c_str());
                std::printf(" interactable %d\n", (int)offer->PickorBuy->interactable());
            }
            return games >= wanted;
        },
        4 * 3600);
    ASSERT_TRUE(finished) << games << " games";

    int owned = 0;
    for (int i = 1; i < TEAM_COUNT - 1; ++i) owned += h.Owns(static_cast<TeamID>(i)) ? 1 : 0;
    std::printf(
        "games %d, store visits %d, teams owned besides the default %d, batted with %zu sides, "
        "offers %d, trials %d, buy steps %d, kept %d, dives bought %d, dive balance %d\n",
        games, hand->visits(), owned, battedWith.size(), offers, trials, buySteps, kept,
        DiveGen::instance != nullptr ? DiveGen::instance->divesBought() : 0, h.Balance(Store::DIVE_ID));
    EXPECT_GT(hand->visits(), 5);
    EXPECT_GT(owned, 0) << "teams beyond the default";
    EXPECT_GT(trials, 1);
    EXPECT_GT(kept + (buySteps - kept), 0);
    EXPECT_GE(trials, buySteps);
    EXPECT_GE(buySteps, trials - 1) << "every trial but a running one met its buy step";
    // The side batting now is owned, or it is the trial of the next game.
    EXPECT_TRUE(h.Owns(h.Batting()) ||
                static_cast<int>(h.Batting()) == h.prefs.GetInt("StorePushTrialTeam", 0));
    // The dive balance is what was given and taken, and the packs bought are among what was given.
    EXPECT_EQ(h.Balance(Store::DIVE_ID), diveDelta);
    ASSERT_NE(DiveGen::instance, nullptr);
    EXPECT_GT(DiveGen::instance->divesBought(), 0);
    int packDives = 0;
    for (const auto& [amount, count] : diveChanges) {
        if (amount == 3 || amount == 5 || amount == 8) packDives += amount * count;
    }
    EXPECT_GE(packDives, DiveGen::instance->divesBought());
}

}  // namespace
