/*
 * Launches the scene over a save that has already played, raises questions in its AskPanel and
 * answers them by back key or button. Each test refuses first and checks that nothing changed,
 * then says yes. DesktopApp merely counts quits, so a test can go on checking after one.
 */
#include <gtest/gtest.h>

#include "LaunchHarness.h"
#include "tutorial/TutorialControl.h"
#include "ui/SettingPanelControl.h"

namespace {

// On a desktop the back key on the top screen asks before quitting; no (or back again) stays.
TEST(Leaving, BackOnTheTopScreenAsksToQuit) {
    // Declared before the harness so that it outlives it: the scene's services keep a pointer to
    // this object.
    DesktopApp app;
    Launch h(app, 25, KnowsTheGame);
    ASSERT_TRUE(h.ToLevelScreen());
    h.Run(1);
    ASSERT_EQ(h.Back(), IAndroidBackButton::MAIN_MENU);
    h.PressBack();
    ASSERT_TRUE(h.ask().shown());
    EXPECT_EQ(h.ask().question(), "QUIT ZINTARA?");
    h.PressBack();
    EXPECT_FALSE(h.ask().shown()) << "back again is no";
    EXPECT_EQ(h.Back(), IAndroidBackButton::MAIN_MENU);
    h.PressBack();
    ASSERT_TRUE(h.ask().shown());
    h.Press(h.ask().noButton);
    EXPECT_FALSE(h.ask().shown());
    EXPECT_EQ(app.quits, 0);
    // Two refusals have left the count at 0, so the 1 below can come only from this yes.
    h.PressBack();
    h.Press(h.ask().yesButton);
    EXPECT_EQ(app.quits, 1);
    EXPECT_EQ(app.backgrounds, 0) << "a desktop window is not minimised";
}

// REPLAY THE TUTORIAL starts the lessons again only once the player says so.
TEST(Leaving, ReplayingTheTutorialAsksFirst) {
    DesktopApp app;
    Launch h(app, 26, KnowsTheGame);
    ASSERT_TRUE(h.ToLevelScreen());
    h.Run(1);
    h.Press(LevelGUIControl::instance->SettingPlay);
    h.Run(0.5);
    const GameObject* reset = SettingPanelControl::instance->panel->FindDescendant("ResetButton");
    ASSERT_TRUE(RecordedScreensHarness::Shown(reset));
    h.Press(reset);
    ASSERT_TRUE(h.ask().shown());
    EXPECT_EQ(h.ask().question(), "REPLAY THE TUTORIAL FROM THE START?");
    // Back must close only the question: the settings panel beneath stays up, so the same reset
    // button can be pressed again below.
    h.PressBack();
    EXPECT_FALSE(h.ask().shown());
    EXPECT_EQ(TutorialControl::instance->GetState(), TutState::AllComplete);
    EXPECT_TRUE(SettingPanelControl::instance->shown()) << "no leaves the settings as they were";
    EXPECT_EQ(h.Back(), IAndroidBackButton::SETTING_PLAY);
    h.Press(reset);
    h.Press(h.ask().yesButton);
    EXPECT_EQ(TutorialControl::instance->GetState(), TutState::FirstTime);
    h.Run(1);
    EXPECT_EQ(h.Back(), IAndroidBackButton::MAIN_MENU) << "back on the level screen";
}

}  // namespace
