/*
 * Drives the whole game scene from outside: the tests press on-screen buttons, queue keys and step
 * frames, then check what is shown, which back-key state is current, what the preferences hold and
 * what the services were asked to do. A test builds a Game, filling the save and services in a
 * hook where the scene must find them at its start, and then brings it to the level screen, the
 * game-over menu or the rate prompt. Panels are reached through static instance pointers, so those
 * are read after the Game exists. Services are handed over as plain pointers and are therefore
 * declared before the Game, to outlive it.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ScreenShots.h"
#include "TestTemp.h"
#include "autoplay/PanelsAutoPlayer.h"
#include "e2e/RecordedScreensHarness.h"
#include "field/BatsmanInput.h"
#include "platform/art/LivePictures.h"
#include "platform/art/Picture.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/render/ScreenCapture.h"
#include "platform/runtime/AppControl.h"
#include "platform/runtime/DataFile.h"
#include "platform/save/SaveFile.h"
#include "platform/services/GuardedLinkOpener.h"
#include "platform/services/HttpClient.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/RunArchive.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/ProjectPages.h"
#include "services/ScreenShot.h"
#include "services/ShareControl.h"
#include "services/SocialControl.h"
#include "ui/AndroidBackButton.h"
#include "ui/CdControl.h"
#include "ui/CreditPanelControl.h"
#include "ui/FeedBackControl.h"
#include "ui/GUIControl.h"
#include "ui/GameOverGUIControl.h"
#include "ui/HUDControl.h"
#include "ui/KeyChoice.h"
#include "ui/LeaderboardPanel.h"
#include "ui/LevelGUIControl.h"
#include "ui/PanelControl.h"
#include "ui/SettingPanelControl.h"
#include "ui/SlidePanelControl.h"
#include "ui/TickerControl.h"

namespace {

// A folder of the running test's own, empty.
std::filesystem::path OwnFolder() {
    // The path is cleared but not created again, so the share sheet has to make its own folder
    // below it, and a test that needs the parent sooner creates it. Clearing at the start also
    // removes what a run that stopped halfway left behind.
    const auto dir = TestTempPath("zintara");
    std::filesystem::remove_all(dir);
    return dir;
}

// The real scene with its screens, over a save the test may fill first and with the outside services
// the test hands in (none by default: no links, share sheet or games service); a press is of a button
// on screen.
struct Game : RecordedScreensHarness {
    // Preferences and services that matter at start-up go in through the hook. What a test sets
    // after construction is seen by code that runs later, such as a button press.
    explicit Game(uint64_t seed, bool autoplay = false,
                  const std::function<void(RecordedScreensHarness&)>& before = nullptr)
        : RecordedScreensHarness(seed, autoplay, nullptr, 0, before) {}
    // A failed ASSERT here leaves only this helper, not the calling test, so the lines after a
    // failed press still run and may report further failures.
    void Press(const GameObject* o) {
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(RecordedScreensHarness::Shown(o)) << o->name << " is not on screen";
        RecordedScreensHarness::Press(o);
    }
};

// The pointer is checked first, so a scene without a back button gives 0 instead of a null access.
int BackState() {
    return AndroidBackButton::instance != nullptr ? AndroidBackButton::instance->GetCurrentState() : 0;
}

// The key is only queued here. The frames that follow let the scene take it, so callers can check
// the new state straight away.
void Back(Game& h) {
    h.scene.input().QueueBack();
    h.Frame();
    h.Frame();
}

// Common start of most tests here: it expects a newly built game and waits for the tap button to
// show. Being a void helper with ASSERTs, it returns early on failure without stopping its caller.
void ToLevelScreen(Game& h) {
    ASSERT_TRUE(
        h.RunUntil([&] { return RecordedScreensHarness::Shown(LevelGUIControl::instance->TapButton); }, 30));
    // The button can be on screen before the menu has settled, so a little more time passes before
    // the back state is checked.
    h.Run(0.5);
    ASSERT_EQ(BackState(), IAndroidBackButton::MAIN_MENU);
}

// Plays a game without a tap: its first over is lost, and the game-over menu comes up.
void ToGameOverMenu(Game& h) {
    // Needs a game that has not left its opening screens yet, because it begins with the way to
    // the level screen.
    ToLevelScreen(h);
    h.Press(LevelGUIControl::instance->TapButton);
    const auto* slide = h.scene.FindComponent<SlidePanelControl>();
    ASSERT_TRUE(h.RunUntil(
        [&] {
            // Both conditions are needed: the state alone does not show that the menu's buttons
            // have arrived, and callers go on to press one of them. The state is tested first, so
            // the buttons are looked at only once the game is over.
            return BackState() == IAndroidBackButton::GAME_OVER &&
                   RecordedScreensHarness::Shown(slide->mainButtons);
        },
        240));
    h.Run(0.3);
}

// Plays a game without a tap, and waits for the rate prompt it ends with (nullptr when none comes).
const FeedBackControl* ToRatePrompt(Game& h) {
    // Callers set ratekro and GlobalRate in the hook before coming here. The wait gives up at its
    // limit, and the null result is what they assert on.
    ToLevelScreen(h);
    h.Press(LevelGUIControl::instance->TapButton);
    if (!h.RunUntil([&] { return BackState() == IAndroidBackButton::FEEDBACK; }, 240)) return nullptr;
    h.Frame();
    return h.scene.FindComponent<FeedBackControl>();
}

// Finds the button afresh on every call, so it can be polled inside RunUntil while the menu slides
// in. The scene must hold a SlidePanelControl, as the result of the search is used unchecked.
GameObject* SlideSet(Game& h) {
    return h.scene.FindComponent<SlidePanelControl>()->mainButtons->FindDescendant("SET");
}

// Takes the place of the desktop's opener and keeps the addresses in the order they came, so a
// test can tell an address that was opened from one that was only copied.
class RecordedLinks : public LinkOpener {
public:
    std::vector<std::string> opened;
    // What a desktop without a browser or mail program answers.
    bool works = true;
    // The address is recorded before the answer is given, so a refused attempt still counts as
    // opened. The cases with no browser rely on that: they expect one entry in opened and one in
    // copied.
    bool Open(const std::string& address) override {
        opened.push_back(address);
        return works;
    }
    std::vector<std::string> copied;
    // Reports success for any address, in line with the messages that end in "(ADDRESS COPIED)".
    bool Copy(const std::string& address) override {
        copied.push_back(address);
        return true;
    }
};

}  // namespace

// Goes two panels deep and back out. The credits are left by the back key and the settings by
// their button; the next test swaps the two.
TEST(Panels, SettingsBeforeAGameHaveAWayBackByButtonAndByKey) {
    Game h(3);
    ToLevelScreen(h);
    const SettingPanelControl& settings = *SettingPanelControl::instance;
    const auto* credits = h.scene.FindComponent<CreditPanelControl>();
    const GameObject* overlay = h.scene.FindComponent<PanelControl>()->overlay;
    const GameObject* counters = h.scene.FindComponent<CdControl>()->bar;
    // The coins and dives come in at the top once the intro is over.
    ASSERT_TRUE(h.RunUntil([&] { return RecordedScreensHarness::Shown(counters); }, 10));

    h.Press(LevelGUIControl::instance->SettingPlay);
    // The same panel serves the level screen and the game-over menu. Where it was opened from
    // decides the back state and which of its two BACK buttons shows, so both buttons are checked.
    EXPECT_TRUE(settings.shown());
    EXPECT_FALSE(RecordedScreensHarness::Shown(counters));
    EXPECT_EQ(BackState(), IAndroidBackButton::SETTING_PLAY);
    EXPECT_TRUE(RecordedScreensHarness::Shown(settings.BackPlay));
    EXPECT_FALSE(RecordedScreensHarness::Shown(settings.BackOver));
    // The extra half second runs only when pictures are being taken, so the checks below have to
    // hold with it and without it.
    ScreenShots shots(h.scene);
    if (shots.on()) {
        h.Run(0.5);
        shots.Take(h.scene, "settings");
    }

    h.Press(settings.panel->FindDescendant("CreditButton"));
    EXPECT_TRUE(credits->shown());
    EXPECT_FALSE(settings.shown());
    EXPECT_EQ(BackState(), IAndroidBackButton::GAME_PLAY_CREDITS);
    EXPECT_TRUE(RecordedScreensHarness::Shown(credits->Start_BackButton));
    EXPECT_FALSE(RecordedScreensHarness::Shown(credits->Over_BackButton));
    // One back press goes up one level, from the credits to the settings and not straight to the
    // level screen.
    Back(h);
    EXPECT_FALSE(credits->shown());
    EXPECT_TRUE(settings.shown());
    EXPECT_EQ(BackState(), IAndroidBackButton::SETTING_PLAY);

    h.Press(settings.BackPlay);
    EXPECT_FALSE(settings.shown());
    EXPECT_FALSE(RecordedScreensHarness::Shown(overlay));
    EXPECT_EQ(BackState(), IAndroidBackButton::MAIN_MENU);
    // The level screen is whole again, the coins and dives at the top too (a visit to the credits lost them).
    EXPECT_TRUE(RecordedScreensHarness::Shown(counters));
    EXPECT_TRUE(RecordedScreensHarness::Shown(LevelGUIControl::instance->Ticker));
    // Back on the level screen, whose button plays again.
    h.Press(LevelGUIControl::instance->TapButton);
    EXPECT_TRUE(h.RunUntil([&] { return h.State() == GST::GAME_PLAY; }, 3));
}

TEST(Panels, SettingsAfterAGameReturnToTheGameOverMenu) {
    Game h(4);
    ToGameOverMenu(h);
    const SettingPanelControl& settings = *SettingPanelControl::instance;
    const auto* credits = h.scene.FindComponent<CreditPanelControl>();

    // Opened from the game-over menu, the panel must take the SETTING_OVER state and the other
    // BACK button, and the credits below it must follow with their own pair.
    h.Press(SlideSet(h));
    EXPECT_TRUE(settings.shown());
    EXPECT_EQ(BackState(), IAndroidBackButton::SETTING_OVER);
    EXPECT_TRUE(RecordedScreensHarness::Shown(settings.BackOver));
    EXPECT_FALSE(RecordedScreensHarness::Shown(settings.BackPlay));
    h.Press(settings.panel->FindDescendant("CreditButton"));
    EXPECT_EQ(BackState(), IAndroidBackButton::CREDITS);
    EXPECT_TRUE(RecordedScreensHarness::Shown(credits->Over_BackButton));
    h.Press(credits->Over_BackButton);
    EXPECT_EQ(BackState(), IAndroidBackButton::SETTING_OVER);
    EXPECT_TRUE(settings.shown());
    Back(h);
    EXPECT_FALSE(settings.shown());
    EXPECT_EQ(BackState(), IAndroidBackButton::GAME_OVER);
    // The game-over menu comes back, with its buttons.
    EXPECT_TRUE(h.RunUntil([&] { return RecordedScreensHarness::Shown(SlideSet(h)); }, 10));
}

// The settings by keys, from the level screen and from the game over: the arrows go down the toggles
// (the ring stays on a toggle as it flips) and Enter presses the ringed one; with nothing ringed Enter
// is BACK, to the screen the panel was opened from, and that press does nothing more there.
TEST(Panels, TheSettingsWorkByArrowsAndEnter) {
    // The two rounds run the same keys. They differ in how the panel is reached, which BACK button
    // is expected and which screen it returns to.
    for (const bool afterAGame : {false, true}) {
        SCOPED_TRACE(afterAGame ? "from the game over" : "from the level screen");
        Game h(6);
        if (afterAGame) {
            ToGameOverMenu(h);
        } else {
            ToLevelScreen(h);
        }
        const SettingPanelControl& settings = *SettingPanelControl::instance;
        // The ring belongs to a KeyChoice on the same object as the settings panel, and chosen()
        // is null while nothing is ringed.
        const KeyChoice* keys = settings.gameObject().GetComponent<KeyChoice>();
        ASSERT_NE(keys, nullptr);
        // Time runs after each key, so one press has been dealt with before the next is queued.
        const auto key = [&h](Key k) {
            h.scene.input().QueueKey(k);
            h.Run(0.1);
        };
        // The wait matters for the second opening in the game-over round: the menu needs time to
        // bring its buttons back after the panel closes, and Press fails on a button that is not
        // on screen.
        const auto open = [&] {
            GameObject* set = afterAGame ? SlideSet(h) : LevelGUIControl::instance->SettingPlay;
            ASSERT_TRUE(h.RunUntil([&] { return RecordedScreensHarness::Shown(set); }, 10));
            h.Press(set);
        };
        open();
        ASSERT_TRUE(settings.shown());
        // With no ring yet, the first Down lands on the top row, whose visible half is MuteON
        // because a fresh save has the sound on.
        key(Key::Down);
        EXPECT_EQ(keys->chosen(), settings.MuteON);
        key(Key::Enter);
        EXPECT_EQ(h.Key("MuteCheckPrefs"), 1) << "Enter switched the sound off";
        EXPECT_EQ(keys->chosen(), settings.MuteOFF) << "the ring stays on the flipped toggle";
        // The second Enter must act on the half that has just appeared. A ring left on the hidden
        // MuteON would not bring the stored value back from 1 to 0.
        key(Key::Enter);
        EXPECT_EQ(h.Key("MuteCheckPrefs"), 0);
        key(Key::Down);
        key(Key::Enter);
        EXPECT_EQ(h.Key("ShakeOn"), 1) << "the next row down";
        key(Key::Enter);
        EXPECT_EQ(h.Key("ShakeOn"), 0);
        // The ring is on the shake row here. The first Up reaches the sound row, and the second
        // goes past the top and round to BACK.
        key(Key::Up);
        key(Key::Up);
        EXPECT_EQ(keys->chosen(), afterAGame ? settings.BackOver : settings.BackPlay) << "round to BACK";
        const auto* credits = h.scene.FindComponent<CreditPanelControl>();
        // The ring in the settings still stands on BACK while the credits are open. If one Enter
        // reached both panels, the settings would close as well, which is what the check on
        // settings.shown() would catch.
        h.Press(settings.panel->FindDescendant("CreditButton"));
        ASSERT_TRUE(credits->shown());
        key(Key::Enter);
        EXPECT_FALSE(credits->shown()) << "Enter is the credits' BACK";
        EXPECT_TRUE(settings.shown()) << "to the settings, which did not take the same press";
        Back(h);
        ASSERT_FALSE(settings.shown());

        open();
        ASSERT_TRUE(settings.shown());
        EXPECT_EQ(keys->chosen(), nullptr) << "a panel opened again starts without a ring";
        key(Key::Enter);
        EXPECT_FALSE(settings.shown()) << "Enter is BACK";
        // A game started by the same press might not show at once, so some time passes before the
        // state is read.
        h.Run(0.5);
        EXPECT_EQ(BackState(), afterAGame ? IAndroidBackButton::GAME_OVER : IAndroidBackButton::MAIN_MENU);
        EXPECT_NE(h.State(), GST::GAME_PLAY) << "and the same press did not start a game";
        EXPECT_EQ(h.Key("MuteCheckPrefs"), 0);
    }
}

// Two games are run one after the other, with the stored integers carried between them, to act as
// a restart. The live shake switch is checked beside the stored key, since the two could disagree.
TEST(Panels, EachSettingIsStoredAndTheShakeReadingIsKeptAcrossARestart) {
    // Declared outside the block so that it outlives the first game, whose scene and preferences
    // are gone before the second is built.
    std::vector<KeyValueStore::Entry> saved;
    {
        Game first(5);
        ToLevelScreen(first);
        const SettingPanelControl* settings = SettingPanelControl::instance;
        const BatsmanInput* input = first.scene.FindWithTag("Batsman1")->GetComponent<BatsmanInput>();
        first.Press(LevelGUIControl::instance->SettingPlay);
        // A fresh save: sound on, shaking off, no dive button, the buttons on the left.
        EXPECT_TRUE(RecordedScreensHarness::Shown(settings->MuteON));
        EXPECT_TRUE(RecordedScreensHarness::Shown(settings->ShakeOFF));
        EXPECT_TRUE(RecordedScreensHarness::Shown(settings->DiveOFF));
        EXPECT_TRUE(RecordedScreensHarness::Shown(settings->ToggleON));
        EXPECT_FALSE(input->switches().GlobalShake);
        // The list holds the half of each toggle that a fresh save shows. Pressing it flips the
        // setting, so afterwards all four differ from their defaults and a restart that lost one
        // would be noticed.
        for (const GameObject* toggle :
             {settings->MuteON, settings->ShakeOFF, settings->DiveOFF, settings->ToggleON})
            first.Press(toggle);
        EXPECT_EQ(first.Key("MuteCheckPrefs"), 1);
        EXPECT_EQ(first.Key("ShakeOn"), 1);
        // The dive button counts as on when nothing is stored. Asking with 1 as the fallback means
        // that the expected 0 has to come from a written value.
        EXPECT_EQ(first.Key("DiveButtonActive", 1), 0);
        EXPECT_EQ(first.Key("LeftRight"), 1);
        EXPECT_TRUE(input->switches().GlobalShake);
        saved = first.prefs.All();
    }
    Game second(5, false, [&](RecordedScreensHarness& g) {
        // Integer entries are enough, since the four settings are read as integers. The hook
        // writes through g because second is still being constructed when it runs.
        for (const auto& e : saved) {
            if (e.isInt) g.prefs.SetInt(e.key, e.intValue);
        }
    });
    ToLevelScreen(second);
    // Read again, because the earlier pointer belonged to the first game's scene.
    const SettingPanelControl* settings = SettingPanelControl::instance;
    second.Press(LevelGUIControl::instance->SettingPlay);
    EXPECT_TRUE(RecordedScreensHarness::Shown(settings->MuteOFF));
    EXPECT_TRUE(RecordedScreensHarness::Shown(settings->ShakeON));
    EXPECT_TRUE(RecordedScreensHarness::Shown(settings->DiveON));
    EXPECT_TRUE(RecordedScreensHarness::Shown(settings->ToggleOFF));
    // Shaking stays on after the restart: the game's start reads the key as the panel does.
    EXPECT_TRUE(second.scene.FindWithTag("Batsman1")->GetComponent<BatsmanInput>()->switches().GlobalShake);
    EXPECT_EQ(second.Key("ShakeOn"), 1);
    EXPECT_EQ(second.Key("MuteCheckPrefs"), 1);

    // And switched off again it is off.
    second.Press(settings->ShakeON);
    EXPECT_EQ(second.Key("ShakeOn"), 0);
    EXPECT_FALSE(second.scene.FindWithTag("Batsman1")->GetComponent<BatsmanInput>()->switches().GlobalShake);
}

TEST(Panels, TheRatePromptShowsWhatItAsksAndTheFifthCloseEndsIt) {
    RecordedLinks links;
    // Four launches have passed and the prompt has been closed four times already, every time with no.
    Game h(7, false, [&](RecordedScreensHarness& g) {
        // The saved count starts at 4, so the one closing in this test makes it 5. That is where
        // GlobalRate drops from 1 to 0 and the asking stops.
        g.prefs.SetInt("ratekro", 4);
        g.prefs.SetInt("GlobalRate", 1);
        g.prefs.SetInt("rate", 4);
        g.scene.services().links = &links;
    });
    const FeedBackControl* prompt = ToRatePrompt(h);
    ASSERT_NE(prompt, nullptr);
    // What the back key stands on is on screen.
    EXPECT_TRUE(RecordedScreensHarness::Shown(prompt->yesButton));
    // Num tells which question is up: 1 is the opening one, 3 the one that follows a no, and 0 a
    // closed prompt.
    EXPECT_EQ(prompt->Num, 1);
    EXPECT_EQ(ScreenParts::Text(prompt->textline), "ENJOYING ZINTARA?");
    h.Press(prompt->noButton);
    EXPECT_EQ(prompt->Num, 3);
    EXPECT_EQ(ScreenParts::Text(prompt->textline), "SORRY TO HEAR IT. TELL US WHAT TO MEND?");
    // The back key is the same as no: the prompt closes.
    Back(h);
    EXPECT_FALSE(RecordedScreensHarness::Shown(prompt->yesButton));
    EXPECT_EQ(BackState(), IAndroidBackButton::GAME_OVER);
    // Answering no to the first question did not count by itself. The whole visit adds one, from 4
    // to 5, when the prompt closes.
    EXPECT_EQ(h.Key("rate"), 5);
    EXPECT_EQ(h.Key("GlobalRate", 4), 0);
    EXPECT_TRUE(links.opened.empty());
    // The prompt came up over the end of the game, so closing it has to hand the screen back to
    // the game-over menu.
    EXPECT_TRUE(h.RunUntil([&] { return RecordedScreensHarness::Shown(SlideSet(h)); }, 3));
}

// Back on "ENJOYING ZINTARA?" is "ask me later", not NOT REALLY: the prompt closes unanswered.
TEST(Panels, BackOnTheFirstQuestionAsksLater) {
    // No closings are stored here, so the count goes from none to 1. That is short of the fifth,
    // and GlobalRate must stay at 1.
    Game h(7, false, [&](RecordedScreensHarness& g) {
        g.prefs.SetInt("ratekro", 4);
        g.prefs.SetInt("GlobalRate", 1);
    });
    const FeedBackControl* prompt = ToRatePrompt(h);
    ASSERT_NE(prompt, nullptr);
    ASSERT_EQ(prompt->Num, 1);
    Back(h);
    EXPECT_EQ(prompt->Num, 0) << "closed, not moved on to the second question";
    EXPECT_FALSE(RecordedScreensHarness::Shown(prompt->yesButton));
    EXPECT_EQ(BackState(), IAndroidBackButton::GAME_OVER);
    EXPECT_EQ(h.Key("rate"), 1);
    EXPECT_EQ(h.Key("GlobalRate", 4), 1) << "it will ask again";
}

TEST(Panels, AYesOnTheSecondQuestionOpensTheStorePageAndStopsThePrompts) {
    RecordedLinks links;
    Game h(8, false, [&](RecordedScreensHarness& g) {
        g.prefs.SetInt("ratekro", 4);
        g.prefs.SetInt("GlobalRate", 1);
        g.scene.services().links = &links;
    });
    // A homepage on the web (the shipped README is only shown, never opened).
    h.scene.FindComponent<FeedBackControl>()->storeUrl = "https://zintara.example/home";
    const FeedBackControl* prompt = ToRatePrompt(h);
    ASSERT_NE(prompt, nullptr);
    // The first yes only moves on to the store question. It takes the second to open a page, so
    // exactly one address is expected in the record.
    h.Press(prompt->yesButton);
    EXPECT_EQ(ScreenParts::Text(prompt->textline), "GREAT! WOULD YOU RATE IT IN THE STORE?");
    h.Press(prompt->yesButton);
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(links.opened[0], "https://zintara.example/home");
    // A yes to the store ends the asking after a single round, with rate at 1, where closing the
    // prompt takes five rounds to do the same.
    EXPECT_EQ(h.Key("GlobalRate", 4), 0);
    EXPECT_EQ(h.Key("rate"), 1);
    EXPECT_EQ(BackState(), IAndroidBackButton::GAME_OVER);
}

// Every address shown is the project's own page. As shipped (no homepage on the web yet) that is
// the README beside the data, which is shown and put on the clipboard, never handed to an opener; a
// web homepage opens, or is shown and copied where nothing opens it.
TEST(Panels, EachLinkSaysOnScreenWhereItWentOrWhereToGo) {
    const std::string readme = ProjectPages::Load().homepage;
    // Calling rfind with position 0 and comparing with 0 is a test for "starts with". The same
    // form is used for messages further down.
    ASSERT_EQ(readme.rfind("file://", 0), 0u) << readme;
    EXPECT_NE(readme.find("README.md"), std::string::npos) << readme;
    const std::string path = readme.substr(7);
    const std::string web = "https://zintara.example/home";
    struct Case {
        std::string homepage;
        bool works;
        const char* button;
        std::string said;
        // Says whether an opening is attempted, not whether it succeeds. With works false it is
        // still true for a web page, and the copy to the clipboard follows the failed attempt.
        bool opened;
    };
    // The README rows expect no attempt at opening, so their works value plays no part. The web
    // rows expect the address to be shown without its scheme.
    const Case cases[] = {
        {readme, true, "FollowButton", "READ ABOUT ZINTARA IN " + path + "\n(ADDRESS COPIED)", false},
        {readme, true, "FeedBackButton", "READ ABOUT ZINTARA IN " + path + "\n(ADDRESS COPIED)", false},
        {web, true, "FollowButton", "OPENED IN YOUR BROWSER: zintara.example/home", true},
        {web, false, "FollowButton", "NO BROWSER HERE. VISIT zintara.example/home\n(ADDRESS COPIED)", true},
        {web, false, "FeedBackButton", "NO BROWSER HERE. VISIT zintara.example/home\n(ADDRESS COPIED)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.homepage + " " + c.button);
        RecordedLinks links;
        links.works = c.works;
        Game h(18, false, [&](RecordedScreensHarness& g) { g.scene.services().links = &links; });
        // Both pages are set because the two buttons read different ones: the feedback button uses
        // supportPage and the follow button in the credits uses socialPage. They are read at the
        // press, so setting them after construction is early enough.
        GUIControl::instance->supportPage = c.homepage;
        h.scene.FindComponent<CreditPanelControl>()->socialPage = c.homepage;
        ToLevelScreen(h);
        h.Press(LevelGUIControl::instance->SettingPlay);
        // The follow button sits one panel deeper, so the credits have to be opened first.
        if (std::string(c.button) == "FollowButton") {
            h.Press(SettingPanelControl::instance->panel->FindDescendant("CreditButton"));
            h.Press(h.scene.FindComponent<CreditPanelControl>()->panel->FindDescendant("FollowButton"));
        } else {
            h.Press(SettingPanelControl::instance->panel->FindDescendant("FeedBackButton"));
        }
        // Comparing whole lists checks the address and the number of attempts together.
        EXPECT_EQ(links.opened, c.opened ? std::vector<std::string>{c.homepage} : std::vector<std::string>{});
        const ShareControl* share = ShareControl::instance;
        EXPECT_EQ(share->lastMessage(), c.said);
        EXPECT_TRUE(RecordedScreensHarness::Shown(share->notice)) << c.button;
        // The clipboard is used when nothing was tried or the attempt failed. Of the five rows,
        // only the web page that opens leaves it untouched.
        const bool copies = !c.opened || !c.works;
        EXPECT_EQ(links.copied.size(), copies ? 1u : 0u);
    }
    // A mail address, where one is set, is where the feedback writes.
    RecordedLinks links;
    Game h(18, false, [&](RecordedScreensHarness& g) { g.scene.services().links = &links; });
    // supportPage keeps its shipped value here, so the mailto address also shows that a mail
    // address is preferred to the page.
    GUIControl::instance->supportEmail = "team@example.org";
    ToLevelScreen(h);
    h.Press(LevelGUIControl::instance->SettingPlay);
    h.Press(SettingPanelControl::instance->panel->FindDescendant("FeedBackButton"));
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(links.opened[0], "mailto:team@example.org");
    EXPECT_EQ(ShareControl::instance->lastMessage(), "WRITE TO US IN YOUR MAIL PROGRAM: team@example.org");
}

// gets wrong never reaches it.
TEST(Panels, OnlyTheGamesOwnLinksReachTheDesktopsOpener) {
    // The first row is a plain address. The second carries a query after a question mark and the
    // third a further recipient after a comma, and the guard has to hold both of those back.
    const struct {
        const char* supportEmail;
        bool reaches;
    } cases[] = {
        {"team@example.org", true},
        {"x@zintara.example?attach=/etc/passwd", false},
        {"x@zintara.example,other@evil.example", false},
    };
    for (const auto& c : cases) {
        RecordedLinks desktop;
        // The guard stands between the game and the recorder, so desktop.opened holds only what it
        // let through. The hosts come from the game's own services.json, which ties the test to
        // the shipped list.
        GuardedLinkOpener links(
            desktop, DataFile::Load("services.json").Get<std::vector<std::string>>("linkHosts", {}));
        Game h(19, false, [&](RecordedScreensHarness& g) { g.scene.services().links = &links; });
        ToLevelScreen(h);
        if (c.supportEmail != nullptr) GUIControl::instance->supportEmail = c.supportEmail;
        h.Press(LevelGUIControl::instance->SettingPlay);
        ::testing::internal::CaptureStderr();
        // The capture spans this one press, so messages from building the scene cannot be mistaken
        // for a refusal.
        h.Press(SettingPanelControl::instance->panel->FindDescendant("FeedBackButton"));
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(desktop.opened.size(), c.reaches ? 1u : 0u) << GUIControl::instance->supportEmail;
        // The two sides must agree: the refusal is reported when the address is held back, and not
        // when it goes through.
        EXPECT_EQ(said.find("was not opened") != std::string::npos, !c.reaches) << said;
        if (!c.reaches) continue;
        h.Press(SettingPanelControl::instance->panel->FindDescendant("CreditButton"));
        h.Press(h.scene.FindComponent<CreditPanelControl>()->panel->FindDescendant("FollowButton"));
        // The count stays at the 1 left by the mail address. An opened README would have made it
        // 2.
        EXPECT_EQ(desktop.opened.size(), 1u) << "the shipped homepage, the README, is shown, not opened";
    }
}

TEST(Panels, TopShowsThisComputersBestGamesAndTheBackKeyLeavesIt) {
    // The service works on a save held in memory, so no scores from earlier runs get in and none
    // are left behind.
    LocalGamesService games(SaveFile::InMemoryOnly(), nullptr);
    // Games 1 to 3 get scores 100, 200 and 300 but streaks 3, 2 and 1. The best score and the
    // longest streak thus come from different games, and the board has to sort them separately.
    for (int game = 1; game <= 3; ++game) {
        games.SubmitScore("zintara.highscore", 100 * game, game);
        games.SubmitScore("zintara.winstreak", 4 - game, game);
    }
    Game h(9, false, [&](RecordedScreensHarness& g) { g.scene.services().games = &games; });
    ToLevelScreen(h);
    const auto* board = h.scene.FindComponent<LeaderboardPanel>();
    h.Press(LevelGUIControl::instance->LeaderButton);
    h.Run(0.2);
    ASSERT_TRUE(board->shown());
    EXPECT_EQ(ScreenParts::Text(board->scoreTexts[0]), "300");
    EXPECT_EQ(ScreenParts::Text(board->scoreTexts[2]), "100");
    // Three games fill rows 0 to 2, so row 3 has nothing to show and must be hidden.
    EXPECT_FALSE(RecordedScreensHarness::Shown(board->scoreTexts[3]));
    EXPECT_EQ(ScreenParts::Text(board->status), "YOUR BEST GAMES, BEST FIRST");
    EXPECT_TRUE(RecordedScreensHarness::Shown(board->streak));
    EXPECT_EQ(ScreenParts::Text(board->streak), "LONGEST WIN STREAK: 3");
    Back(h);
    EXPECT_FALSE(board->shown());
    EXPECT_EQ(BackState(), IAndroidBackButton::MAIN_MENU);
    // The board is opened a second time to leave it by its button, and the tap after it shows that
    // the level screen takes presses again.
    h.Press(LevelGUIControl::instance->LeaderButton);
    h.Press(board->backButton);
    EXPECT_FALSE(board->shown());
    h.Press(LevelGUIControl::instance->TapButton);
    EXPECT_TRUE(h.RunUntil([&] { return h.State() == GST::GAME_PLAY; }, 3));
}

// One game's run kept, in a file named after it.
struct OneKept : RunArchive {
    // The one player id that counts as kept. Tests copy it from a row of the games service,
    // because that is the id the board asks about.
    std::string id;
    bool Has(const std::string& playerId) const override { return playerId == id; }
    // An id of "7" would give "/kept/7.rec.z", and any other id than the kept one gives an empty
    // string. No such file exists or is needed, as the tests compare names only.
    std::string FileOf(const std::string& playerId) const override {
        return Has(playerId) ? "/kept/" + playerId + ".rec.z" : "";
    }
};

// A game whose run is kept is marked on the board, and no other.
TEST(Panels, TopMarksTheGamesWhoseRunsAreKept) {
    LocalGamesService games(SaveFile::InMemoryOnly(), nullptr);
    for (int game = 1; game <= 3; ++game) games.SubmitScore("zintara.highscore", 100 * game, game);
    OneKept kept;
    // Best puts the highest score first, so index 1 is the game with 200. A middle row is used so
    // that a mark on the first or last row would be noticed.
    kept.id = games.Best("zintara.highscore", 3)[1].playerId;
    Game h(9, false, [&](RecordedScreensHarness& g) {
        g.scene.services().games = &games;
        g.scene.services().runs = &kept;
    });
    ToLevelScreen(h);
    const auto* board = h.scene.FindComponent<LeaderboardPanel>();
    h.Press(LevelGUIControl::instance->LeaderButton);
    h.Run(0.2);
    ASSERT_TRUE(board->shown());
    EXPECT_EQ(ScreenParts::Text(board->scoreTexts[1]), "200");
    // The mark has to stand at the very start of the date text, while the other two rows must not
    // contain it anywhere.
    EXPECT_EQ(ScreenParts::Text(board->dateTexts[1]).rfind("\u25B6 ", 0), 0u)
        << ScreenParts::Text(board->dateTexts[1]);
    for (const int other : {0, 2})
        EXPECT_EQ(ScreenParts::Text(board->dateTexts[other]).find("\u25B6"), std::string::npos);
    ScreenShots shots(h.scene);
    if (shots.on()) shots.Take(h.scene, "leaderboard-kept-run");
}

// Pressing the ▶ of a kept run asks the application to play that run's file; a row without one
// asks nothing. Each kept place is tried, so a row's button cannot pass on another row's file.
TEST(Panels, TopPlaysAKeptRunWhenItsMarkIsPressed) {
    // Only writes down the files it is asked to play, so the test can check both the name and the
    // number of requests.
    struct Watching : AppControl {
        std::vector<std::string> asked;
        void SendToBackground() override {}
        void PlayRun(const std::string& file) override { asked.push_back(file); }
    };
    for (const int keptPlace : {0, 1, 2}) {
        SCOPED_TRACE("kept place " + std::to_string(keptPlace));
        LocalGamesService games(SaveFile::InMemoryOnly(), nullptr);
        for (int game = 1; game <= 3; ++game) games.SubmitScore("zintara.highscore", 100 * game, game);
        OneKept kept;
        kept.id = games.Best("zintara.highscore", 3)[keptPlace].playerId;
        Watching app;
        Game h(9, false, [&](RecordedScreensHarness& g) {
            g.scene.services().games = &games;
            g.scene.services().runs = &kept;
        });
        // Given after the scene is built: with an application from the start, a first launch asks
        // about the tutorial.
        h.scene.services().app = &app;
        ToLevelScreen(h);
        auto* board = h.scene.FindComponent<LeaderboardPanel>();
        h.Press(LevelGUIControl::instance->LeaderButton);
        h.Run(0.2);
        ASSERT_TRUE(board->shown());
        // The rows without a kept run are pressed first, while the list of requests is still
        // empty, so any entry found afterwards must have come from one of them.
        for (int place = 0; place < 3; ++place) {
            if (place != keptPlace) h.Press(board->dateTexts[place]);
        }
        // gtest evaluates the streamed message only when the check fails, and then the list has an
        // entry, so front() is not called on an empty one.
        EXPECT_TRUE(app.asked.empty()) << "a row with no kept run played " << app.asked.front();
        h.Press(board->dateTexts[keptPlace]);
        ASSERT_EQ(app.asked.size(), 1u) << "place " << keptPlace;
        EXPECT_EQ(app.asked[0], "/kept/" + kept.id + ".rec.z");
        EXPECT_TRUE(board->shown()) << "the board stays for the application to set aside";
        h.Press(board->backButton);
        EXPECT_FALSE(board->shown());
    }
}

TEST(Panels, TheHudChasesTheEarlierGamesAndSaysWhenOneIsBeaten) {
    // Three earlier games, and a second game that has only the first to chase (the lost over stops
    // each run: the chase is in the game that began with the earlier ones on the page).
    for (const std::vector<int>& earlier : {std::vector<int>{14, 8, 4}, std::vector<int>{3}}) {
        LocalGamesService games(SaveFile::InMemoryOnly(), nullptr);
        for (size_t game = 0; game < earlier.size(); ++game)
            games.SubmitScore("zintara.highscore", earlier[game], 100 + static_cast<int>(game));
        // The built-in player is on here, because the score has to rise past an earlier game and
        // these tests otherwise play without a tap.
        Game h(11, true, [&](RecordedScreensHarness& g) {
            g.scene.services().games = &games;
            g.prefs.SetInt("FirstOver", 1);
        });
        const HUDControl* hud = h.scene.FindComponent<HUDControl>();
        // The two messages can appear at different moments, so each flag stays set once its
        // message has been seen.
        bool sawNext = false;
        bool sawBeat = false;
        // The result of the wait is not used. It ends when both messages were seen, the first game
        // is lost or the limit is reached, and the two flags decide the outcome.
        h.RunUntil(
            [&] {
                sawNext =
                    sawNext || ScreenParts::Text(hud->TopScore1).rfind("NEXT: YOUR EARLIER GAME  ", 0) == 0;
                sawBeat =
                    sawBeat || (RecordedScreensHarness::Shown(hud->NT) &&
                                ScreenParts::Text(hud->NextTgt).rfind(" YOU BEAT YOUR EARLIER GAME", 0) == 0);
                // In the first game: the page loaded at the start is all it has.
                return (sawNext && sawBeat) || h.Key("LoseCount") >= 1;
            },
            400);
        EXPECT_TRUE(sawNext) << earlier.size() << " earlier games";
        EXPECT_TRUE(sawBeat) << earlier.size() << " earlier games";
    }
}

TEST(Panels, TheTickerScrollsFullyOutBeforeItStartsAgain) {
    LocalGamesService games(SaveFile::InMemoryOnly(), nullptr);
    Game h(12, false, [&](RecordedScreensHarness& g) { g.scene.services().games = &games; });
    ToLevelScreen(h);
    auto* ticker = LevelGUIControl::instance->Ticker->GetComponent<TickerControl>();
    ASSERT_NE(ticker, nullptr);
    // The built-in text depends on whether the board is an online one. With a local games service
    // the ticker must not talk about signing in, and the two lines below check both texts.
    EXPECT_EQ(ticker->message, TickerControl::BuiltInText(false)) << "the board is this computer's";
    EXPECT_EQ(ticker->message.find("SIGNING INTO"), std::string::npos);
    EXPECT_NE(TickerControl::BuiltInText(true).find("SIGNING INTO"), std::string::npos);
    const float w = h.scene.screenSize().x;
    // A precondition of the scrolling check: cont is the width of the text, and a text wider than
    // the screen has to leave completely before it may start again.
    ASSERT_GT(ticker->cont, w) << "the tips are wider than the screen";
    // Faster, so that one whole pass takes little game time.
    ticker->scrollSpeed = 2000;
    float before = ticker->messageRect[0];
    int restarts = 0;
    // The frame limit makes a ticker that stands still fail at the final count instead of running
    // for ever.
    for (int i = 0; i < 3000 && restarts < 2; ++i) {
        h.Frame();
        const float x = ticker->messageRect[0];
        // The text moves left, so its x falls from frame to frame, and a rise can only be a
        // restart.
        if (x > before) {
            ++restarts;
            // before is the left edge in the frame ahead of the jump, so adding the width gives
            // the right end that was last on screen. With a width of 2000, a left edge of -2010
            // gives -10, which is out; -1990 would give 10, still visible.
            EXPECT_LT(before + ticker->cont, 0) << "the text's right end was still on screen";
            EXPECT_FLOAT_EQ(x, w);
        }
        before = x;
    }
    EXPECT_EQ(restarts, 2);
}

namespace {

// A client with one prepared answer. Start notes the address and arms it, and the next Poll hands
// the answer over without any network.
class CannedHttp : public HttpClient {
public:
    Result answer;
    std::string asked;
    bool started = false;
    void Start(const std::string& url) override {
        asked = url;
        started = true;
    }
    // Gives the answer once for each Start. Clearing started first means that later polls find
    // nothing until another request is made.
    std::optional<Result> Poll() override {
        if (!started) return std::nullopt;
        started = false;
        return answer;
    }
};

}  // namespace

TEST(Panels, OnlyOnePrintableLineFromTheServerReachesTheTicker) {
    struct Case {
        bool ok;
        std::string body;
        // The text the ticker should end up with: the cleaned line when the answer is accepted, or
        // the built-in tips when it is not.
        std::string shown;
    };
    const std::string tips = TickerControl::BuiltInText(false);
    // The two accepted rows lose their line ending but keep tabs and non-ASCII characters. The
    // others fall back to the tips: a second line, a NUL byte, broken UTF-8, only blanks, one
    // character over MAX_LINE, and a failed request. The NUL row passes its length of 7, or the
    // string would stop after "BIN" and look like good text.
    const Case cases[] = {
        {true, "DOUBLE COINS THIS WEEKEND\n", "DOUBLE COINS THIS WEEKEND"},
        {true, "TWO\tTABS\tAND \xE2\x80\xA2 DOTS\r\n", "TWO\tTABS\tAND \xE2\x80\xA2 DOTS"},
        {true, "TWO\nLINES", tips},
        {true, std::string("BIN\0ARY", 7), tips},
        {true, "\xC3\x28 BROKEN UTF-8", tips},
        {true, "   ", tips},
        {true, std::string(TickerControl::MAX_LINE + 1, 'A'), tips},
        {false, "NOT FOUND", tips},
    };
    for (const Case& c : cases) {
        CannedHttp http;
        http.answer.ok = c.ok;
        http.answer.body = c.body;
        Game h(13, false, [&](RecordedScreensHarness& g) { g.scene.services().http = &http; });
        auto* ticker = LevelGUIControl::instance->Ticker->GetComponent<TickerControl>();
        // Set after the scene is built but before it runs on to the level screen, so the request
        // goes to this server. The address checked below shows that the ticker adds its own path
        // to it.
        ticker->server = "http://127.0.0.1:9/";
        ToLevelScreen(h);
        EXPECT_EQ(http.asked, "http://127.0.0.1:9/zintara/ticker.txt");
        EXPECT_EQ(ticker->message, c.shown) << c.body;
    }
}

TEST(Panels, AShareSavesThePictureAndTextAndSaysWhere) {
    const auto dir = OwnFolder();
    DesktopShareSheet sheet(dir / "Zintara");
    Game h(14, false, [&](RecordedScreensHarness& g) { g.scene.services().share = &sheet; });
    ToLevelScreen(h);
    // Calls the share handler directly, so no game has to be played to its end first.
    GUIControl::instance->UI_GameOverShare();
    const ShareControl* share = ShareControl::instance;
    ASSERT_FALSE(sheet.lastSaved().empty());
    // Only the start of the message is compared: the folder on the first line, then the name of
    // the saved picture on the second.
    EXPECT_EQ(share->lastMessage().rfind(
                  "SAVED IN " + (dir / "Zintara").string() + "\n" + sheet.lastSaved().filename().string(), 0),
              0u)
        << share->lastMessage();
    EXPECT_TRUE(RecordedScreensHarness::Shown(share->notice));
    // Loading the file back shows that it is a readable picture of the expected size and not just
    // a file with the right name. The surface belongs to the test and is freed below.
    SDL_Surface* png = IMG_Load(sheet.lastSaved().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 800);
    EXPECT_EQ(png->h, 600);
    SDL_FreeSurface(png);
    // The text lies beside the picture under the same name with another ending: the caption on its
    // first line and the share text on its second.
    std::ifstream text(std::filesystem::path(sheet.lastSaved()).replace_extension(".txt"));
    std::string caption, line;
    std::getline(text, caption);
    std::getline(text, line);
    EXPECT_EQ(caption, "Zintara");
    EXPECT_EQ(line, GUIControl::instance->GameOverShareText());
    // The half second beyond NOTICE_TIME keeps the check clear of the exact moment when the notice
    // goes.
    h.Run(ShareControl::NOTICE_TIME + 0.5);
    EXPECT_FALSE(RecordedScreensHarness::Shown(share->notice));
    std::filesystem::remove_all(dir);
}

TEST(Panels, AShareThatCannotBeSavedSaysSo) {
    const auto dir = OwnFolder();
    // The parent has to exist before a file can be put in it, and OwnFolder has just removed it.
    std::filesystem::create_directories(dir);
    // A file where the folder should be.
    std::ofstream(dir / "Zintara") << "in the way";
    DesktopShareSheet sheet(dir / "Zintara");
    Game h(15, false, [&](RecordedScreensHarness& g) { g.scene.services().share = &sheet; });
    ToLevelScreen(h);
    // Shares through the gift handler, where the test above used the game-over one. Both are
    // expected to report through the same notice.
    GUIControl::instance->UI_GiftShare();
    EXPECT_EQ(ShareControl::instance->lastMessage().rfind("NOT SAVED", 0), 0u)
        << ShareControl::instance->lastMessage();
    EXPECT_TRUE(RecordedScreensHarness::Shown(ShareControl::instance->notice));
    std::filesystem::remove_all(dir);
}

namespace {

// Fills requests with a flat picture of a fixed size, as a window of that size would.
class FlatCapture : public ScreenCapture {
public:
    int width = 54, height = 96;
    // Keeps only the address of the picture, so it must stay alive until Fill or Cancel. A new
    // request replaces one that is still waiting.
    void Request(Picture& into) override { pending_ = &into; }
    bool Pending() const override { return pending_ != nullptr; }
    void Cancel() override { pending_ = nullptr; }
    // The test calls this between frames, at the point where a renderer would deliver its copy.
    // Without a waiting request it does nothing.
    void Fill() {
        if (pending_ == nullptr) return;
        pending_->width = width;
        pending_->height = height;
        // At the default size this writes 54 * 96 = 5184 pixels. Assigning the same number again
        // lets the vector keep its storage, which is why the preview test can compare data
        // pointers between rounds.
        pending_->pixels.assign(static_cast<size_t>(width * height), 0xff336699u);
        // The version goes up with the pixels because the same Picture object is filled again.
        // Clearing the pointer afterwards ends the request.
        ++pending_->version;
        pending_ = nullptr;
    }

private:
    Picture* pending_ = nullptr;
};

}  // namespace

TEST(Panels, TheScreenshotPreviewShowsTwoSecondsAndReusesOnePicture) {
    FlatCapture capture;
    LivePictures live(nullptr);
    Game h(16, false, [&](RecordedScreensHarness& g) {
        g.scene.services().capture = &capture;
        g.scene.services().livePictures = &live;
    });
    auto* shot = h.scene.FindComponent<ScreenShot>();
    const uint32_t* firstPixels = nullptr;
    // The second and third rounds start with an old copy in place, so they also check that it is
    // hidden while the next one is taken and that its picture is used again.
    for (int round = 0; round < 3; ++round) {
        GUIControl::instance->ToggleScreenShot(1);
        // This frame lets the scene put in its request, which Fill answers below. The two checks
        // in between look at the screen as it would be copied.
        h.Frame();
        // The white border and the last copy are not on the screen being copied.
        EXPECT_FALSE(RecordedScreensHarness::Shown(shot->Frame));
        EXPECT_FALSE(RecordedScreensHarness::Shown(&shot->image->gameObject()));
        capture.Fill();
        h.Frame();
        h.Frame();
        EXPECT_TRUE(RecordedScreensHarness::Shown(shot->Frame));
        EXPECT_TRUE(RecordedScreensHarness::Shown(&shot->image->gameObject()));
        EXPECT_TRUE(RecordedScreensHarness::Shown(shot->shown));
        EXPECT_EQ(shot->image->picture, ScreenShot::PICTURE);
        const Picture* picture = live.Find(ScreenShot::PICTURE);
        ASSERT_NE(picture, nullptr);
        // The first round remembers where the pixels lie, and every round must find them in the
        // same place.
        if (firstPixels == nullptr) firstPixels = picture->pixels.data();
        EXPECT_EQ(picture->pixels.data(), firstPixels) << "a new picture was made for copy " << round;
        // The two runs add up to SHOW_TIME + 0.1, so the preview is checked shortly before its end
        // and shortly after it.
        h.Run(ScreenShot::SHOW_TIME - 0.2);
        EXPECT_TRUE(RecordedScreensHarness::Shown(shot->shown));
        h.Run(0.3);
        EXPECT_FALSE(RecordedScreensHarness::Shown(shot->shown));
    }
    EXPECT_EQ(shot->captures(), 3);
}

TEST(Panels, ThePictureKeyShowsACopyOfTheScreenAndKeepsIt) {
    const auto dir = OwnFolder();
    DesktopShareSheet sheet(dir / "Zintara");
    FlatCapture capture;
    LivePictures live(nullptr);
    Game h(19, false, [&](RecordedScreensHarness& g) {
        g.scene.services().capture = &capture;
        g.scene.services().livePictures = &live;
        g.scene.services().share = &sheet;
    });
    ToLevelScreen(h);
    auto* shot = h.scene.FindComponent<ScreenShot>();
    h.scene.input().PressKey(Key::Picture);
    h.Frame();
    // One frame after the key the request must be waiting, or the Fill below would do nothing and
    // the later checks would fail for a less obvious reason.
    ASSERT_TRUE(capture.Pending());
    capture.Fill();
    h.Frame();
    EXPECT_TRUE(RecordedScreensHarness::Shown(shot->shown));
    ASSERT_FALSE(sheet.lastSaved().empty());
    EXPECT_EQ(sheet.lastSaved().filename().string().rfind("zintara-screen-", 0), 0u);
    SDL_Surface* png = IMG_Load(sheet.lastSaved().c_str());
    ASSERT_NE(png, nullptr);
    // The saved file has the size the capture delivered, 54 by 96, so what was kept is the screen
    // copy and not the 800 by 600 share picture.
    EXPECT_EQ(png->w, capture.width);
    EXPECT_EQ(png->h, capture.height);
    SDL_FreeSurface(png);
    EXPECT_EQ(ShareControl::instance->lastMessage().rfind("SAVED IN ", 0), 0u)
        << ShareControl::instance->lastMessage();
    // A copy the game asks for itself is a preview only: nothing more is kept.
    const auto kept = sheet.lastSaved();
    // The same steps without the key. The name of the last saved file must not change, which shows
    // that this request brought nothing to the share sheet.
    GUIControl::instance->ToggleScreenShot(1);
    h.Frame();
    capture.Fill();
    h.Frame();
    EXPECT_EQ(sheet.lastSaved(), kept);
    std::filesystem::remove_all(dir);
}

TEST(Panels, TheBuiltInPlayerWorksThePanelsAndPutsTheSettingsBack) {
    LocalGamesService games(SaveFile::InMemoryOnly(), nullptr);
    // Everything is left to the built-in player. The two rate preferences are set so that a prompt
    // comes up for it to answer during the run.
    Game h(17, true, [&](RecordedScreensHarness& g) {
        g.scene.services().games = &games;
        g.prefs.SetInt("ratekro", 4);
        g.prefs.SetInt("GlobalRate", 1);
    });
    const auto* hand = h.scene.FindComponent<PanelsAutoPlayer>();
    ASSERT_NE(hand, nullptr);
    // The wait is for the fourth loss and also for the level screen after it, so the settings are
    // read between games and not while a panel may still be open.
    ASSERT_TRUE(h.RunUntil([&] { return h.Key("LoseCount") >= 4 && h.State() == GST::GAME_LEVEL; }, 2400))
        << "games lost: " << h.Key("LoseCount");
    EXPECT_GE(hand->roundsDone(), 4);
    EXPECT_GE(hand->promptsAnswered(), 1);
    EXPECT_EQ(hand->faults(), 0);
    EXPECT_GE(h.Key("rate"), 1);
    // These are the values of a fresh save: sound on, shaking off, dive button on and the layout
    // unswitched. A toggle the player flipped and did not flip back would show here.
    EXPECT_EQ(h.Key("MuteCheckPrefs"), 0);
    EXPECT_EQ(h.Key("ShakeOn"), 0);
    EXPECT_EQ(h.Key("DiveButtonActive", 1), 1);
    EXPECT_EQ(h.Key("LeftRight"), 0);
    // At least four games were lost, so the board must hold at least as many rows.
    EXPECT_GE(games.rowCount(), 4u);
}
