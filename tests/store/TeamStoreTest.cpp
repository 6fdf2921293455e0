/*
 * Drives the team store as a player would: arrow keys, Enter, the back key, touches and button
 * presses go in, and labels, colours, ownership, preferences and the back-key state are read out.
 * OpenStore brings the harness to the main menu and opens the shop; from there a test moves the
 * card strip to a team and gets it, takes it to bat or leaves. The centred card decides what the
 * button does, so the strip must settle, or a frame must pass, before the current team is read.
 */
#include <gtest/gtest.h>

#include "StoreHarness.h"
#include "core/Keys.h"
#include "field/FigureAnimator.h"
#include "platform/runtime/InputRecording.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScrollStrip.h"
#include "platform/ui/UIText.h"
#include "store/DiveGen.h"
#include "store/StoreItemControl.h"
#include "store/TeamGen.h"
#include "store/TeamIDScript.h"
#include "store/storeVersionScript.h"
#include "ui/GUIControl.h"
#include "ui/PanelControl.h"
#include "ui/SlidePanelControl.h"

namespace {

// A new player's store, opened from the main menu's shop button.
struct OpenStore : StoreHarness {
    // Set once the shop button has been pressed and a frame has run; the tests read the store's
    // state through it.
    TeamGen* teams = nullptr;
    // The hook goes to the harness's constructor, so what it gives the player is there before the
    // store is opened.
    explicit OpenStore(uint64_t seed = 3, const std::function<void(StoreHarness&)>& before = {})
        : StoreHarness(seed, false, before) {
        // EXPECT and not ASSERT, because gtest's fatal checks return from the function and cannot
        // be used in a constructor. A failure is recorded and the set-up goes on.
        EXPECT_TRUE(ToMainMenu());
        Press(LevelGUIControl::instance->StoreButton);
        Frame();
        teams = TeamGen::instance;
    }
    std::string Label() const { return UIBuilder::LabelOf(*teams->BuyPick)->text; }
    Color Face() const { return teams->BuyPick->gameObject().GetComponent<UIImage>()->color; }
    // The arrows move the strip one card; it settles in the middle.
    void StepTo(int direction) {
        PressKey(direction > 0 ? Key::Right : Key::Left);
        // Waits for two things: the strip at rest, and the store done looking for its centred
        // card. With the first alone, currentTeam() could still be the old team. The result is
        // dropped, so a strip that never settles shows up only in the checks that follow.
        RunUntil([&] { return !teams->touchRect->moving() && !teams->shouldUpdate; }, 3);
    }
    void StepToUnowned() {
        for (int i = 0; i < TEAM_COUNT && teams->IsOwned(teams->currentTeam()); ++i) StepTo(-1);
    }
};

TEST(TeamStore, ANewPlayerSeesTheirOwnTeamOwnedAndOneOfSixtyFive) {
    OpenStore h;
    ASSERT_TRUE(h.Shown(h.teams->panel));
    EXPECT_EQ(h.BackState(), AndroidBackButton::STORE);
    EXPECT_TRUE(h.Owns(TeamID::DEF));
    // The 65 are the Teams category's 66 items less remove_ads, and the one owned is the default
    // team.
    EXPECT_EQ(h.teams->TeamData->text, "1/65");
    EXPECT_EQ(h.teams->currentTeam(), TeamID::DEF) << "the strip opens on the batting side";
    EXPECT_EQ(h.teams->teamName->text, "YOU");
    EXPECT_EQ(h.Label(), "PLAY WITH TEAM");
    EXPECT_EQ(h.Face(), h.teams->pickImage);
    // The two colours must differ, or the face checks in this test and the next could not tell an
    // owned team from one not owned.
    EXPECT_NE(h.teams->pickImage, h.teams->buyImage);
    EXPECT_FALSE(h.Shown(h.teams->lockIcon));
    // The centred card's own picture gives way to the enlarged one.
    EXPECT_EQ(h.teams->oldChild->gameObject().GetComponent<UIImage>()->opacity, 0);
    EXPECT_EQ(h.teams->mainGuy->picture, h.teams->oldChild->gameObject().GetComponent<UIImage>()->picture);
    // Two empty names would also be equal, so the picture must be shown to have a name.
    EXPECT_FALSE(h.teams->mainGuy->picture.empty());
    h.Shot("team-store-owned");
}

TEST(TeamStore, ATeamNotOwnedIsDimmedAndLockedAndItsButtonGetsIt) {
    OpenStore h;
    h.StepTo(-1);
    const TeamID t = h.teams->currentTeam();
    // Stops here if the strip did not move: the default team is owned and would fail the checks
    // below for the wrong reason.
    ASSERT_NE(t, TeamID::DEF);
    EXPECT_FALSE(h.teams->IsOwned(t));
    EXPECT_EQ(h.teams->teamName->text, TeamHandler::DisplayName(t));
    EXPECT_EQ(h.Label(), "GET FREE");
    EXPECT_EQ(h.Face(), h.teams->buyImage);
    EXPECT_TRUE(h.Shown(h.teams->lockIcon));
    EXPECT_EQ(h.teams->mainGuy->color, h.teams->m);
    // The label alone makes the offer; with nothing to pay, the price stays empty.
    EXPECT_EQ(h.teams->price->text, "");
    h.Shot("team-store-not-owned");
}

TEST(TeamStore, GettingATeamGivesItAtOnceCelebratesItAndKeepsItCentred) {
    OpenStore h;
    h.StepTo(-1);
    // Remembered from before the purchase, because the store closes and is opened again below and
    // must come back to this team.
    const TeamID t = h.teams->currentTeam();
    const TeamID batting = h.Batting();
    // Enter does what the button would do for the centred card: it gets a team not yet owned, and
    // takes an owned one to bat.
    h.PressKey(Key::Enter);
    EXPECT_TRUE(h.Owns(t));
    EXPECT_EQ(h.prefs.GetInt("unlockedFirstTeam", 0), 2) << "bought first: the first-team hint is not wanted";
    EXPECT_EQ(h.Batting(), batting) << "getting a team does not bat with it";
    // The new-item screen, over a closed store.
    StoreItemControl* item = StoreItemControl::instance;
    ASSERT_TRUE(item->shown());
    EXPECT_FALSE(h.Shown(h.teams->panel));
    EXPECT_EQ(item->TeamName->text, TeamHandler::DisplayName(t));
    EXPECT_FALSE(h.Shown(LevelGUIControl::instance->StoreButton));
    EXPECT_FALSE(h.Shown(LevelGUIControl::instance->TapButton));
    h.Run(1);
    // The item's animation has ended after a second and rests at 0.75, not at full size.
    EXPECT_FLOAT_EQ(item->Item->transform.localScale.x, 0.75f);
    h.Shot("new-item");
    // Back to the store: the same team is in the middle, now owned, and the count has grown.
    h.PressBack();
    h.Frame();
    ASSERT_TRUE(h.Shown(h.teams->panel));
    EXPECT_FALSE(item->shown());
    EXPECT_EQ(h.BackState(), AndroidBackButton::STORE);
    // Fatal, because the next line goes through this pointer.
    ASSERT_NE(h.teams->oldChild, nullptr);
    // Asks the card in the middle for its own team. currentTeam() would not show that the right
    // card is really there.
    EXPECT_EQ(h.teams->oldChild->gameObject().GetComponent<TeamIDScript>()->GetTeamId(), t);
    EXPECT_EQ(h.teams->TeamData->text, "2/65");
    EXPECT_EQ(h.Label(), "PLAY WITH TEAM");
}

TEST(TeamStore, TakingATeamBatsWithItsKitAtOnceAndReturnsToTheMenu) {
    OpenStore h(3, [](StoreHarness& s) {
        // Given in the hook, so Pakistan is owned when the store opens: the count starts at 2/65
        // and the button takes the team instead of getting it.
        s.economy.Give(STI::GetTeamID(TeamID::Pakistan), 1);
        s.windowed = true;
    });
    // At most TEAM_COUNT steps, so a strip that never reaches Pakistan ends in the assertion below
    // and not in an endless loop.
    for (int i = 0; i < TEAM_COUNT && h.teams->currentTeam() != TeamID::Pakistan; ++i) h.StepTo(-1);
    ASSERT_EQ(h.teams->currentTeam(), TeamID::Pakistan);
    EXPECT_EQ(h.teams->TeamData->text, "2/65");
    h.Press(&h.teams->BuyPick->gameObject());
    EXPECT_EQ(h.Batting(), TeamID::Pakistan);
    // The preference holds TeamHandler's stored number for a team, so the comparison goes through
    // StoredNumberOf and not through a cast of the id.
    EXPECT_EQ(h.prefs.GetInt("currentBattingTeam", 0), TeamHandler::StoredNumberOf(TeamID::Pakistan));
    // 1 asks for the team hint, which the level screen shows once and then marks with 2. Getting a
    // team in the store goes straight to 2, while taking one already owned leaves the hint to
    // come.
    EXPECT_EQ(h.prefs.GetInt("unlockedFirstTeam", 0), 1);
    // The level screen announces the new match: the new side against the side drawn to field.
    const std::string caption = ScreenParts::TextOf(LevelGUIControl::instance->vs)->text;
    EXPECT_EQ(caption, TeamHandler::instance->GetCurrentTeamNames());
    // Searching backwards from position 0 can match only at the very start, so 0 means the caption
    // begins with the new side. The opponent is drawn and is left open.
    EXPECT_EQ(caption.rfind(TeamHandler::ShortName(TeamID::Pakistan) + " VS ", 0), 0u) << caption;
    // Both batsmen wear the new kit straight away.
    h.Frame();
    const std::string sheet = TeamHandler::SpriteSheet(TeamID::Pakistan);
    for (const char* tag : {"Batsman1", "Batsman2"}) {
        const auto* figure = h.scene.FindWithTag(tag)->GetComponentInChildren<FigureAnimator>();
        ASSERT_NE(figure, nullptr);
        // Looks for the kit's sheet as part of the picture's name, so the check holds whichever
        // picture of that sheet is up.
        EXPECT_NE(figure->sprites().shown().find(sheet), std::string::npos)
            << tag << ": " << figure->sprites().shown();
    }
    EXPECT_FALSE(h.Shown(h.teams->panel));
    EXPECT_EQ(h.BackState(), AndroidBackButton::MAIN_MENU);
    EXPECT_TRUE(h.Shown(LevelGUIControl::instance->TapButton));
}

TEST(TeamStore, TakingTheDefaultTeamLeavesTheFirstTeamFlag) {
    OpenStore h;
    // The strip opens on the default team, which is owned, so Enter takes it without a step. The
    // flag stays 0 and no team hint is asked for.
    h.PressKey(Key::Enter);
    EXPECT_EQ(h.Batting(), TeamID::DEF);
    EXPECT_EQ(h.prefs.GetInt("unlockedFirstTeam", 0), 0);
}

TEST(TeamStore, TheRemoveAdsItemIsSoldUntilOwnedAndLeavesTheCountAlone) {
    OpenStore h;
    // It is the strip's first card.
    h.teams->CentreOn(TeamID::RemoveAds);
    // The frame lets the store take up the new centre before the team is read.
    h.Frame();
    ASSERT_EQ(h.teams->currentTeam(), TeamID::RemoveAds);
    EXPECT_EQ(h.Label(), "GET FREE");
    h.PressKey(Key::Enter);
    EXPECT_TRUE(h.Owns(TeamID::RemoveAds));
    EXPECT_EQ(h.prefs.GetInt("IsRemoveAds", 0), 1);
    EXPECT_EQ(h.prefs.GetInt("unlockedFirstTeam", 0), 0) << "the remove-ads item is no team";
    EXPECT_EQ(StoreItemControl::instance->TeamName->text, "REMOVE ADS");
    h.PressBack();
    h.Frame();
    // Once owned, this item loses its card, unlike a team, which stays in the strip to be played
    // with. Another card must then take the middle, which the checks below look for.
    EXPECT_EQ(h.teams->ItemOf(TeamID::RemoveAds), nullptr);
    EXPECT_EQ(h.teams->TeamData->text, "1/65");
    ASSERT_NE(h.teams->oldChild, nullptr);
    EXPECT_NE(h.teams->currentTeam(), TeamID::RemoveAds);
}

TEST(TeamStore, AStripBetweenTwoCardsKeepsTheCentredTeam) {
    OpenStore h;
    const TeamID before = h.teams->currentTeam();
    // Half a card along: no card's middle is in the 40-pixel window.
    h.teams->touchRect->SetContentOffset(h.teams->touchRect->contentOffset() + h.teams->itemSpacing / 2);
    h.Frame();
    h.Frame();
    EXPECT_EQ(h.teams->currentTeam(), before);
    EXPECT_TRUE(h.teams->shouldUpdate) << "still looking for a card";
    // The second half completes one card's spacing, so the neighbour reaches the middle and the
    // choice changes.
    h.teams->touchRect->SetContentOffset(h.teams->touchRect->contentOffset() + h.teams->itemSpacing / 2);
    h.Frame();
    EXPECT_NE(h.teams->currentTeam(), before);
}

TEST(TeamStore, AFlingOfTheStripComesToRestWithACardInTheMiddle) {
    OpenStore h;
    // The finger goes down in the middle of the strip, stays for two frames and is lifted 150
    // pixels to the right. The strip must run on after the release and still stop on a card, not
    // between two.
    const Vector2 at = h.teams->touchRect->gameObject().GetComponent<UIRect>()->ScreenPosition();
    h.scene.input().AddTouch({TouchEvent::Phase::Down, at, 0});
    h.Frame();
    h.Frame();
    h.scene.input().AddTouch({TouchEvent::Phase::Up, {at.x + 150, at.y}, 0});
    h.Frame();
    EXPECT_TRUE(h.teams->touchRect->moving());
    ASSERT_TRUE(h.RunUntil([&] { return !h.teams->touchRect->moving(); }, 5));
    // One more frame after the strip has stopped, so the centred card is chosen before it is read.
    h.Frame();
    ASSERT_NE(h.teams->oldChild, nullptr);
    const float x = h.teams->oldChild->gameObject().GetComponent<UIRect>()->ScreenPosition().x;
    // 270 is the screen's middle in x, and the card may be one pixel off.
    EXPECT_NEAR(x, 270, 1);
    EXPECT_NE(h.teams->currentTeam(), TeamID::DEF) << "the strip moved on";
}

TEST(TeamStore, TheBackKeyClosesTheStoreOpenedFromTheGameOverMenuAndTheMenuComesBack) {
    // The plain harness, because OpenStore would open the shop from the main menu, and this test
    // needs it opened over the game-over menu.
    StoreHarness h;
    ASSERT_TRUE(h.ToMainMenu());
    // As after a game over: the game-over menu is up and takes the back key.
    GUIControl::instance->TogglePanel(true);
    // Must be set before the store opens, since this is the state that closing the store has to
    // bring back.
    AndroidBackButton::instance->SetCurrentState(AndroidBackButton::GAME_OVER);
    GameObject* menu = GUIControl::instance->SlidePanel->GetComponent<SlidePanelControl>()->panel;
    ASSERT_TRUE(h.Shown(menu));
    StoreControl::instance->OpenTeamStore();
    h.Frame();
    ASSERT_TRUE(StoreControl::instance->IsStoreOpen());
    EXPECT_FALSE(h.Shown(menu)) << "the store covers the menu";
    h.PressBack();
    EXPECT_FALSE(StoreControl::instance->IsStoreOpen());
    EXPECT_EQ(h.BackState(), AndroidBackButton::GAME_OVER);
    EXPECT_TRUE(h.Shown(menu));
}

TEST(TeamStore, TheNewItemScreenGivesEveryMenuButtonBackWhenPlayIsPressed) {
    OpenStore h;
    h.StepTo(-1);
    GameObject* leader = LevelGUIControl::instance->LeaderButton;
    // Whether the leaderboard button is up is not taken for granted: its state is noted now and
    // must be the same at the end.
    const bool leaderWasUp = h.Shown(leader);
    h.PressKey(Key::Enter);
    ASSERT_TRUE(StoreItemControl::instance->shown());
    // Play leaves the new-item screen and the store together, where the back key goes back to the
    // store.
    h.Press(StoreItemControl::instance->screen->FindDescendant("PlayButton"));
    EXPECT_FALSE(StoreItemControl::instance->shown());
    EXPECT_FALSE(StoreControl::instance->IsStoreOpen());
    EXPECT_EQ(h.BackState(), AndroidBackButton::MAIN_MENU);
    EXPECT_TRUE(h.Shown(LevelGUIControl::instance->TapButton));
    EXPECT_TRUE(h.Shown(LevelGUIControl::instance->StoreButton));
    EXPECT_EQ(h.Shown(leader), leaderWasUp) << "the leaderboard button comes back too";
    EXPECT_FALSE(h.Shown(GUIControl::instance->Panel->GetComponent<PanelControl>()->overlay))
        << "no dim veil left over the menu";
}

// The version labels in the store's corner: one at a time, each tap the next, round again; the
// store put away and opened again shows the first.
TEST(StoreVersions, ATapShowsTheNextVersionLabelAndTheStoreComesBackOnTheFirst) {
    OpenStore h;
    auto* labels = h.scene.FindComponent<storeVersionScript>();
    ASSERT_NE(labels, nullptr);
    const auto text = [](const GameObject* o) { return o->GetComponent<UIText>()->text; };
    EXPECT_EQ(text(labels->version), std::string("VERSION ") + ZINTARA_VERSION);
    EXPECT_EQ(text(labels->codeVersion), "RECORD FORMAT " + std::to_string(InputRecording::VERSION));
    // The same number that StoreTest expects from Store::GetVersion(), so a new catalogue version
    // changes both.
    EXPECT_EQ(text(labels->storeVersion), "STORE CATALOGUE 20");
    GameObject* tap = labels->gameObject().FindDescendant("VersionButton");
    ASSERT_NE(tap, nullptr);
    const GameObject* shown[] = {labels->version, labels->codeVersion, labels->storeVersion};
    // Checked before each press, the index runs 0, 1, 2 and, after the third press, 0 again. The
    // fourth press leaves it at 1, so the reopening below has something to reset.
    for (int press = 0; press <= 3; ++press) {
        const int expected = press % 3;
        EXPECT_EQ(labels->shownIndex(), expected) << press;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(h.Shown(shown[i]), i == expected) << press << " " << i;
        if (press == 1) h.Shot("store-version-label");
        h.Press(tap);
    }
    EXPECT_EQ(labels->shownIndex(), 1);
    h.PressBack();
    h.Run(1);
    ASSERT_FALSE(h.Shown(h.teams->panel));
    h.Press(LevelGUIControl::instance->StoreButton);
    h.Frame();
    EXPECT_EQ(labels->shownIndex(), 0) << "back on the game's version";
    // None shown (hidden from outside): a tap changes nothing.
    labels->version->SetActive(false);
    labels->Button();
    // With the one visible label hidden there is no shown index, and the tap must not bring a
    // label up.
    EXPECT_EQ(labels->shownIndex(), -1);
}

}  // namespace
