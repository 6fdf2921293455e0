/*
 * Plays the paid prize toss, the paid team toss and the free objective reward on a harness that
 * starts with a chosen number of coins, then checks that prize names fit their boxes. A toss test
 * opens a screen, presses its button and runs frames until the result is up. The price of 100 is
 * taken when the toss starts, so the animation delays only what the player sees. The back-key
 * state follows the same path: COIN_TOSS on the offer and the result, with the back key held off
 * in between.
 */
#include <gtest/gtest.h>

#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "store/FreeTeamGift.h"
#include "store/MenuHarness.h"
#include "store/RotateCoin.h"
#include "store/StoreItemControl.h"
#include "store/StorePushControl.h"
#include "store/TeamPrize.h"

namespace {

void OwnEveryTeam(MenuHarness& h) {
    // With all 64 owned, a team won is one the player already has, which the paid tosses answer
    // with TRY AGAIN? and the objective reward with BAD LUCK !!.
    for (int t = 1; t <= 64; ++t) h.economy.Give(STI::GetTeamID(static_cast<TeamID>(t)), 1);
}

// The prize toss opened as the gift screen's button does.
RotateCoin& OpenToss(MenuHarness& h) {
    // The waits give each screen time to come in before the next call: 0.3 s for the menu, then 1
    // s for the toss. State 1 is the offer, with nothing paid yet, so the caller can press its
    // buttons at once.
    h.ShowMenu();
    h.Run(0.3);
    GUIControl::instance->PanelToggle(true);
    RotateCoin::instance->SetState(1);
    h.Run(1);
    return *RotateCoin::instance;
}

TEST(PrizeToss, TheFirstTossWinsATeamAndTheCoinsAndTeamChangeInTheSameFrame) {
    // 150 coins pay for one toss and leave 50, too few for a second, so the toss-again button has
    // to be hidden at the end.
    MenuHarness h(150);
    RotateCoin& toss = OpenToss(h);
    EXPECT_EQ(h.BackState(), AndroidBackButton::COIN_TOSS);
    EXPECT_TRUE(MenuHarness::Shown(toss.BackButton)) << "the offer shows its way back";
    h.Shot("toss_offer");
    const int teamsBefore = h.OwnedTeams();
    h.Press(toss.TossButton);
    // Paid and given at once: nothing hangs on the animation.
    EXPECT_EQ(h.Coins(), 50);
    EXPECT_EQ(h.OwnedTeams(), teamsBefore + 1);
    // Not a matter of luck: the first toss is favoured, its roll being brought below 50 by
    // TutorialControl::WinningTeam.
    EXPECT_TRUE(toss.wonTeam());
    EXPECT_TRUE(toss.tossing());
    EXPECT_EQ(h.BackState(), AndroidBackButton::TEMP);
    EXPECT_FALSE(MenuHarness::Shown(toss.BackButton)) << "no way back while the coin flies";
    h.Run(1);
    h.Shot("toss_spin");
    h.PressBack();
    EXPECT_TRUE(MenuHarness::Shown(toss.screen)) << "the back key waits while the coin flies";
    // Waits for the result itself and not for a fixed time; the length of the animation is checked
    // in the next test.
    ASSERT_TRUE(h.RunUntil([&] { return toss.resultShown(); }, 10));
    h.Shot("toss_result");
    EXPECT_EQ(MenuHarness::TextOf(toss.TryOrNew), "NEW ITEM");
    EXPECT_EQ(h.Batting(), toss.currentTeam);
    EXPECT_TRUE(h.Owns(toss.currentTeam));
    // Winning a team asks for the level screen's team hint, as taking an owned one in the store
    // does.
    EXPECT_EQ(h.Key(Keys::unlockedFirstTeam), 1);
    EXPECT_FALSE(MenuHarness::Shown(toss.CoinButton)) << "50 coins cannot pay for another";
    EXPECT_EQ(h.BackState(), AndroidBackButton::COIN_TOSS);
    h.PressBack();
    h.Run(0.5);
    EXPECT_FALSE(MenuHarness::Shown(toss.screen));
    EXPECT_EQ(h.Coins(), 50);
}

// The coin lands 3.5 s after the tap and the result follows half a second later, then the prize's
// one-second flight to the middle: no dead air after the landing.
TEST(PrizeToss, TheResultComesFiveSecondsAfterTheTap) {
    // 250 coins leave 150 after the toss, so the result must offer another one, unlike the test
    // above.
    MenuHarness h(250);
    RotateCoin& toss = OpenToss(h);
    h.Press(toss.TossButton);
    int frames = 1;
    // The condition also does the counting: each call adds one frame, and the comparison with 0 is
    // there only so that the increment can stand in the expression.
    ASSERT_TRUE(h.RunUntil([&] { return ++frames > 0 && toss.resultShown(); }, 10));
    EXPECT_NEAR(frames / static_cast<double>(FRAME_RATE), 5.0, 0.1);
    EXPECT_TRUE(MenuHarness::Shown(toss.CoinButton)) << "150 coins left: another toss";
    h.Run(1);
    h.Shot("toss_result_again");
}

// Each toss screen's offer can be left by its BACK button without paying.
TEST(PrizeToss, TheOffersBackButtonLeavesWithoutPaying) {
    for (const bool teamToss : {false, true}) {
        // Both tosses share the checks below, so a failure needs to say which of them it came
        // from.
        SCOPED_TRACE(teamToss ? "team toss" : "prize toss");
        // A new harness for each toss, so the second round starts with its own 150 coins and
        // screens.
        MenuHarness h(150);
        GameObject* screen = nullptr;
        GameObject* back = nullptr;
        if (teamToss) {
            h.ShowMenu();
            h.Run(0.3);
            FreeTeamGift::instance->SetState(1);
            h.Run(1);
            screen = FreeTeamGift::instance->screen;
            back = FreeTeamGift::instance->BackButton;
        } else {
            RotateCoin& toss = OpenToss(h);
            screen = toss.screen;
            back = toss.BackButton;
        }
        ASSERT_TRUE(MenuHarness::Shown(back));
        h.Press(back);
        h.Run(0.5);
        EXPECT_FALSE(MenuHarness::Shown(screen));
        EXPECT_EQ(h.Coins(), 150);
        // The toss was opened over the game-over menu, so leaving it hands the back key to that
        // menu again.
        EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    }
}

TEST(PrizeToss, ATossThatCannotBePaidTakesNothingAndSaysWhatIsMissing) {
    // One coin below the price, the closest case that must be refused.
    MenuHarness h(99);
    RotateCoin& toss = OpenToss(h);
    h.Press(toss.TossButton);
    h.Run(0.5);
    EXPECT_FALSE(toss.tossing());
    EXPECT_EQ(h.Coins(), 99);
    EXPECT_EQ(toss.tossesPaid(), 0);
    // 100 - 99 = 1; the wording stays plural even for one coin.
    EXPECT_EQ(MenuHarness::TextOf(toss.TryOrNew), "1 COINS TO GO");
    EXPECT_TRUE(MenuHarness::Shown(toss.TossButton));
}

// Toss after toss with every team owned: each costs 100 and gives either dives (2, 3 or 5, by the
// prize shown) or selects an owned team with "TRY AGAIN?", never both, never neither.
TEST(PrizeToss, EveryTossGivesExactlyItsPrize) {
    // The preset key marks the first-toss favour as used, so the prizes are left to chance and
    // both kinds can come. 2000 coins cover the twelve tosses and leave 800.
    MenuHarness h(2000, 11, [](MenuHarness& m) { m.prefs.SetInt("WinningFirstTeam", 1); });
    OwnEveryTeam(h);
    RotateCoin& toss = OpenToss(h);
    int teamWins = 0, diveWins = 0;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const int coins = h.Coins();
        const int dives = h.Dives();
        // The first toss starts from the offer's button and the later ones from the result
        // screen's. That one takes some frames to get going, so the test waits for tossing();
        // otherwise it could look at the coins too early or take the last round's result for the
        // new one.
        if (i > 0) h.Press(toss.CoinButton);
        if (i > 0) {
            ASSERT_TRUE(h.RunUntil([&] { return toss.tossing(); }, 3));
        }
        if (i == 0) h.Press(toss.TossButton);
        EXPECT_EQ(h.Coins(), coins - 100);
        ASSERT_TRUE(h.RunUntil([&] { return toss.resultShown(); }, 10));
        // The two branches are the two kinds of prize. A team leaves the dives as they were, and
        // dives add exactly the number belonging to the prize shown.
        if (toss.wonTeam()) {
            ++teamWins;
            EXPECT_EQ(h.Dives(), dives);
            EXPECT_EQ(MenuHarness::TextOf(toss.TryOrNew), "TRY AGAIN?");
            EXPECT_EQ(h.Batting(), toss.currentTeam);
            // Neither the remove-ads item nor the player's own default team may be drawn as a
            // prize.
            EXPECT_NE(toss.currentTeam, TeamID::RemoveAds);
            EXPECT_NE(toss.currentTeam, TeamID::DEF);
        } else {
            ++diveWins;
            EXPECT_EQ(h.Dives(), dives + RotateCoin::DiveCount(toss.currentDive));
            EXPECT_EQ(MenuHarness::TextOf(toss.IDText), RotateCoin::DiveName(toss.currentDive));
            EXPECT_EQ(MenuHarness::TextOf(toss.TryOrNew), "NEW ITEM");
        }
        EXPECT_TRUE(MenuHarness::Shown(toss.CoinButton));
    }
    // If one kind of prize never came, its branch above would have checked nothing.
    EXPECT_GT(teamWins, 0);
    EXPECT_GT(diveWins, 0);
    EXPECT_EQ(h.Coins(), 2000 - 1200);
}

TEST(TeamToss, GetTeamsOpensThePaidTossAnOwnedTeamSaysTryAgain) {
    // 199 coins pay for one toss and leave 99, one short of the next, so no second toss may be
    // offered.
    MenuHarness h(199);
    OwnEveryTeam(h);
    GameMenu& menu = h.ShowMenu();
    h.Run(0.5);
    // Stops here if the menu has no team to offer, since the press below would then open nothing.
    ASSERT_TRUE(menu.teamAvailable());
    h.Press(menu.TeamButton);
    h.Run(0.6);
    FreeTeamGift& team = *FreeTeamGift::instance;
    ASSERT_TRUE(MenuHarness::Shown(team.screen));
    EXPECT_EQ(h.Key(Keys::TapSecTime), 1);
    EXPECT_EQ(h.BackState(), AndroidBackButton::COIN_TOSS);
    EXPECT_TRUE(MenuHarness::Shown(team.BackButton)) << "the offer shows its way back";
    h.Shot("team_offer");
    h.Press(team.TossButton);
    EXPECT_FALSE(MenuHarness::Shown(team.BackButton)) << "no way back while the picture spins";
    EXPECT_EQ(h.Coins(), 99);
    EXPECT_TRUE(team.running());
    h.PressBack();
    EXPECT_TRUE(MenuHarness::Shown(team.screen)) << "the back key waits while the picture spins";
    ASSERT_TRUE(h.RunUntil([&] { return team.revealed(); }, 5));
    // The reveal is reported before the screen has come to rest; the extra second is for the
    // picture taken here.
    h.Run(1);
    h.Shot("team_reveal");
    EXPECT_EQ(MenuHarness::TextOf(team.itemText), "TRY AGAIN?");
    EXPECT_EQ(h.Batting(), team.currentTeam);
    EXPECT_FALSE(MenuHarness::Shown(team.CoinButtonObject)) << "99 coins";
    EXPECT_EQ(h.BackState(), AndroidBackButton::COIN_TOSS);
    h.Press(team.BackButton);
    h.Run(0.5);
    EXPECT_FALSE(MenuHarness::Shown(team.screen));
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
}

TEST(TeamToss, ANewTeamIsGivenOnce) {
    // Exactly the price: a balance equal to 100 is enough, and 0 is left.
    MenuHarness h(100);
    GameMenu& menu = h.ShowMenu();
    h.Run(0.5);
    h.Press(menu.TeamButton);
    h.Run(0.6);
    FreeTeamGift& team = *FreeTeamGift::instance;
    h.Press(team.TossButton);
    ASSERT_TRUE(h.RunUntil([&] { return team.revealed(); }, 5));
    EXPECT_EQ(MenuHarness::TextOf(team.itemText), "NEW ITEM");
    EXPECT_TRUE(h.Owns(team.currentTeam));
    EXPECT_EQ(h.OwnedTeams(), 1);
    EXPECT_EQ(h.Coins(), 0);
    // Revealing again (the screen's state 2) gives nothing more.
    team.SetState(2);
    EXPECT_EQ(h.OwnedTeams(), 1);
}

TEST(ObjectiveReward, AnOwnedTeamIsBadLuckAndTheLevelScreenComesBack) {
    // No coins at all, which shows that the reward is free.
    MenuHarness h(0);
    OwnEveryTeam(h);
    LevelGUIControl* level = LevelGUIControl::instance;
    ASSERT_TRUE(MenuHarness::Shown(level->TapButton));
    // The reward opens over the level screen, so closing it must bring back whatever state was
    // there, not GAME_OVER as after a paid toss.
    const int before = h.BackState();
    FreeTeamGift& team = *FreeTeamGift::instance;
    team.OnPressedObjectiveReward();
    h.Frame();
    EXPECT_FALSE(MenuHarness::Shown(level->TapButton));
    EXPECT_TRUE(MenuHarness::Shown(team.objectiveText));
    ASSERT_TRUE(h.RunUntil([&] { return team.revealed(); }, 5));
    EXPECT_EQ(MenuHarness::TextOf(team.itemText), "BAD LUCK !!");
    EXPECT_EQ(h.Batting(), team.currentTeam);
    EXPECT_EQ(h.Coins(), 0);
    // On this path the way out is ObjBackButton; the paid toss uses BackButton.
    EXPECT_TRUE(MenuHarness::Shown(team.ObjBackButton));
    // The back key closes it, and only it.
    h.PressBack();
    h.Run(0.3);
    EXPECT_FALSE(MenuHarness::Shown(team.screen));
    EXPECT_TRUE(MenuHarness::Shown(level->TapButton));
    EXPECT_EQ(h.BackState(), before);
}

TEST(ObjectiveReward, ANewTeamIsGivenFree) {
    MenuHarness h(0);
    FreeTeamGift& team = *FreeTeamGift::instance;
    team.OnPressedObjectiveReward();
    ASSERT_TRUE(h.RunUntil([&] { return team.revealed(); }, 5));
    h.Run(1);
    h.Shot("objective_reward");
    EXPECT_EQ(MenuHarness::TextOf(team.itemText), "NEW ITEM");
    EXPECT_TRUE(h.Owns(team.currentTeam));
    h.Press(team.ObjBackButton);
    EXPECT_FALSE(MenuHarness::Shown(team.screen));
    EXPECT_EQ(h.OwnedTeams(), 1);
}

// Every team's name where a screen of the economy shows it, and the toss-again buttons: breaks come
// only between words, nothing passes its box, and one-line boxes keep one line.
TEST(EconomyScreens, EveryTeamNameAndTheTossAgainLabelFitTheirBoxesWithoutCuttingAWord) {
    MenuHarness h(150);
    auto* offer = h.scene.FindComponent<StorePushControl>();
    auto* newItem = h.scene.FindComponent<StoreItemControl>();
    ASSERT_TRUE(offer != nullptr && newItem != nullptr && RotateCoin::instance != nullptr &&
                FreeTeamGift::instance != nullptr);
    // One row for each box: a name for the failure message, the screen's own text object, and the
    // lines it may take.
    struct Box {
        const char* where;
        UIText* text;
        int maxLines;  // 0: any
    };
    const Box boxes[] = {{"store offer", offer->NameText, 0},
                         {"offer's celebration", offer->teamName, 0},
                         {"new item", newItem->TeamName, 0},
                         {"toss result", RotateCoin::instance->IDText, 1},
                         {"team toss", FreeTeamGift::instance->TeamNameText, 1}};
    for (const Box& box : boxes) {
        ASSERT_NE(box.text, nullptr) << box.where;
        // The limit comes from the text's own style. It must be above 0, or the width check below
        // would have no real limit to compare with.
        const float width = box.text->style.maxWidth;
        ASSERT_GT(width, 0) << box.where;
        for (int t = 1; t <= 64; ++t) {
            const std::string name = TeamHandler::DisplayName(static_cast<TeamID>(t));
            box.text->SetText(name);
            // Three separate faults: a break inside a word, a line wider than the box, and, for
            // boxes with a limit, too many lines.
            EXPECT_FALSE(box.text->CutsAWord()) << box.where << ": " << name;
            EXPECT_LE(box.text->MeasuredWidth(), width) << box.where << ": " << name;
            if (box.maxLines > 0) {
                EXPECT_LE(box.text->LineCount(), box.maxLines) << box.where << ": " << name;
            }
        }
    }
    // Both screens carry the same label with the price in it. It must be narrower than its button,
    // not just as wide.
    for (GameObject* button : {RotateCoin::instance->CoinButton, FreeTeamGift::instance->CoinButtonObject}) {
        const UIText* label = UIBuilder::LabelOf(*button->GetComponent<UIButton>());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, "TOSS AGAIN  100");
        EXPECT_EQ(label->LineCount(), 1);
        EXPECT_LT(label->MeasuredWidth(), button->GetComponent<UIRect>()->size.x);
    }

    // As a player sees the longest name on the offer and on the new-item screen.
    h.ShowMenu();
    offer->ShowOffer();
    h.Run(1);
    // Set after the offer has opened, so the long name is shown whichever team the offer picked.
    offer->NameText->SetText("NORTHAMPTONSHIRE");
    h.Frame();
    h.Shot("offer_long_name");
    // The offer is closed and given half a second to go before the next screen opens over the same
    // menu.
    offer->Closebutton();
    h.Run(0.5);
    const std::string* shirt = GUIControl::FindStorePicture(TeamHandler::StoreName(TeamID::NS));
    // The lookup can return null, and the screen is then given an empty picture name instead of a
    // null pointer being read.
    newItem->Change(shirt != nullptr ? *shirt : "", "NORTHAMPTONSHIRE");
    newItem->SetState(1);
    h.Run(1.5);
    h.Shot("new_item_long_name");
}

}  // namespace
