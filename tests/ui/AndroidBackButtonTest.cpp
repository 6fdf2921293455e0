/*
 * Presses the back key in chosen states and checks which callbacks run, which state follows and
 * how a running game reacts. The fixture builds the harness, then connects recorders for the GUI,
 * the sound control and the application, so that a press leaves traces that can be counted.
 * PressIn sets the state and presses the key; the tests then compare the recorders and the next
 * state, and during play also the pause flag and the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ISoundControl.h"
#include "platform/runtime/AppControl.h"
#include "ui/IAndroidBackButtonGUI.h"
#include "ui/ThirdUmpireHarness.h"

namespace {

// Logs the called methods by name and in order, so comparing the whole list also catches extra,
// repeated or misordered calls.
class RecordingGUI : public IAndroidBackButtonGUI {
public:
    std::vector<std::string> calls;
    void StoreBackButton() override { calls.emplace_back("StoreBackButton"); }
    void SettingPlay() override { calls.emplace_back("SettingPlay"); }
    void BackButton() override { calls.emplace_back("BackButton"); }
    void UI_CreditBackButton() override { calls.emplace_back("UI_CreditBackButton"); }
    void WinPrizeBackButton() override { calls.emplace_back("WinPrizeBackButton"); }
    void PlayGiftButton() override { calls.emplace_back("PlayGiftButton"); }
    void FeedBackNo() override { calls.emplace_back("FeedBackNo"); }
    void AndroidBackButton_OnPlayButton() override { calls.emplace_back("AndroidBackButton_OnPlayButton"); }
    void EarnDisable() override { calls.emplace_back("EarnDisable"); }
};

class RecordingSound : public Component, public ISoundControl {
public:
    int volumeNormal = 0;
    void VolumeDown() override {}
    void PlayClip(SoundList) override {}
    void SetState(int) override {}
    void ToggleAudioSource(bool) override {}
    void VolumeZero() override {}
    void VolumePlayUp() override {}
    // The one sound call that is counted; the others do nothing, so calls to them go unnoticed by
    // these tests.
    void VolumeNormal() override { ++volumeNormal; }
    void VolumeUp() override {}
};

class RecordingApp : public AppControl {
public:
    int sentToBackground = 0;
    void SendToBackground() override { ++sentToBackground; }
};

class AndroidBackButtonTest : public ::testing::Test {
protected:
    ReviewHarness h;
    RecordingGUI gui;
    RecordingApp app;
    RecordingSound* sound = nullptr;

    void SetUp() override {
        // Has to come first, because the lines below reach into the scene and the back button.
        // Both are handed plain pointers to recorders that the fixture owns.
        h.Build();
        h.scene->services().app = &app;
        sound = h.scene->CreateObject("Sound").AddComponent<RecordingSound>();
        h.back->gui = &gui;
    }
    // The back key, pressed in a state.
    void PressIn(int state) {
        // Forcing the state first makes a press independent of where the previous one led.
        h.back->SetCurrentState(state);
        h.PressBack();
    }
};

TEST_F(AndroidBackButtonTest, EveryStateRunsItsActionAndMovesOn) {
    struct Case {
        int state;
        std::vector<std::string> calls;
        bool volumeNormal;
        int next;
    };
    // Each row gives the state, the expected GUI calls, whether normal volume is restored, and the
    // next state. State 2, for example, must call StoreBackButton, raise the volume count by one
    // and end in state 1, while state 8 must call nothing and stay at 8.
    const Case cases[] = {
        {2, {"StoreBackButton"}, true, 1},
        {3, {"SettingPlay"}, true, 1},
        {6, {"BackButton"}, true, 5},
        {7, {"UI_CreditBackButton"}, false, 6},
        {8, {}, false, 8},
        {9, {"WinPrizeBackButton"}, true, 5},
        {10, {"PlayGiftButton"}, true, 5},
        {11, {}, false, 11},
        // The rate prompt closes itself (none here): back is not its answer.
        {12, {}, false, 12},
        {14, {}, false, 5},
        {16, {"UI_CreditBackButton"}, false, 3},
        {0, {}, false, 0},
        {17, {}, false, 17},
    };
    for (const Case& c : cases) {
        gui.calls.clear();
        // The sound counter runs on from case to case, so only its change is compared; the call
        // list is cleared instead.
        const int before = sound->volumeNormal;
        PressIn(c.state);
        EXPECT_EQ(gui.calls, c.calls) << "state " << c.state;
        EXPECT_EQ(sound->volumeNormal - before, c.volumeNormal ? 1 : 0) << "state " << c.state;
        EXPECT_EQ(h.back->GetCurrentState(), c.next) << "state " << c.state;
    }
    EXPECT_EQ(app.sentToBackground, 0);
}

TEST_F(AndroidBackButtonTest, LevelScreenSendsTheGameToTheBackground) {
    PressIn(IAndroidBackButton::MAIN_MENU);
    EXPECT_EQ(app.sentToBackground, 1);
    EXPECT_EQ(h.back->GetCurrentState(), IAndroidBackButton::MAIN_MENU);
    // Without an application around the scene (headless) the key does nothing.
    h.scene->services().app = nullptr;
    PressIn(IAndroidBackButton::MAIN_MENU);
    // Still 1 from the first press: the second one had a null application and must neither count
    // nor crash.
    EXPECT_EQ(app.sentToBackground, 1);
}

TEST_F(AndroidBackButtonTest, InPlayTheKeyPausesAndResumes) {
    h.StartOver();
    EXPECT_EQ(h.back->GetCurrentState(), IAndroidBackButton::GAME_PLAY);
    // Remembered instead of assumed, because resuming must bring back the speed that play had
    // before the pause.
    const float speed = h.scene->time().timeScale;
    PressIn(IAndroidBackButton::GAME_PLAY);
    EXPECT_TRUE(TutorialControl::instance->isGamePaused());
    h.Run(0.0);
    // The pause flag is checked right after the press, but the time scale only after these frames.
    // Frames keep running while game time stands still, which is what lets the second press be
    // followed by a resume.
    for (int i = 0; i < 40; ++i) h.Frame();
    EXPECT_FLOAT_EQ(h.scene->time().timeScale, 0.0f);
    // Pausing leaves the game state machine in play; only the flag and the time scale tell a
    // paused game from a running one.
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_PLAY);

    PressIn(IAndroidBackButton::GAME_PLAY);
    for (int i = 0; i < 40; ++i) h.Frame();
    EXPECT_FLOAT_EQ(h.scene->time().timeScale, speed);
    EXPECT_FALSE(TutorialControl::instance->isGamePaused());
    EXPECT_EQ(h.back->GetCurrentState(), IAndroidBackButton::GAME_PLAY);
}

TEST_F(AndroidBackButtonTest, GameOverMenuStartsANewGame) {
    h.StartOver();
    h.gst->NumOfWins = 4;
    h.LoseOver();
    h.Run(8);
    // Set to 1 so that the 0 read after the press shows a reset, not a value that was already
    // there.
    h.prefs.SetInt("FirstGameOverEver", 1);
    PressIn(IAndroidBackButton::GAME_OVER);
    EXPECT_EQ(gui.calls, (std::vector<std::string>{"AndroidBackButton_OnPlayButton", "EarnDisable"}));
    EXPECT_EQ(h.gst->CurrentState(), GST::GAME_START);
    EXPECT_EQ(h.gst->GetStreak(), 0);
    EXPECT_EQ(h.Key(Keys::FirstGameOverEver), 0);
    EXPECT_EQ(h.back->GetCurrentState(), IAndroidBackButton::MAIN_MENU);
    // The press itself only reaches GAME_START; the level state follows as the scene runs on,
    // within a limit of 10.
    EXPECT_TRUE(h.RunUntilState(GST::GAME_LEVEL, 10));
}

TEST_F(AndroidBackButtonTest, ShareScreenClosesToTheGameOverMenu) {
    // Opened by hand, so that finding it inactive afterwards is the work of the key.
    h.over->ShareScreen->SetActive(true);
    PressIn(IAndroidBackButton::SHARE_SCORE);
    EXPECT_FALSE(h.over->ShareScreen->activeSelf());
    EXPECT_EQ(h.back->GetCurrentState(), IAndroidBackButton::GAME_OVER);
}

}  // namespace
