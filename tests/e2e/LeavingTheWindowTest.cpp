#include <gtest/gtest.h>

#include "SceneHarness.h"
#include "core/GST.h"
#include "field/Bowl.h"
#include "platform/ui/ScreenParts.h"
#include "tutorial/TutorialControl.h"
#include "ui/LevelGUIControl.h"
#include "ui/PausePanel.h"

namespace {

bool Paused() {
    return TutorialControl::instance->isGamePaused();
}

// The window minimised, hidden or behind another one in the middle of an over: the player comes
// back to the pause screen and resumes when ready. Away from play (the level screen) nothing stops.
TEST(LeavingTheWindow, InPlayBringsUpThePauseScreenUntilThePlayerResumes) {
    SceneHarness h(8);
    // A window manager hides a new window for a moment while it frames it, before the first frame.
    h.scene.SendApplicationPause(true);
    h.scene.SendApplicationPause(false);
    ASSERT_TRUE(h.RunUntil([] { return GST::instance->CurrentState() == GST::GAME_LEVEL; }, 20));
    EXPECT_FALSE(PausePanel::instance->isUp()) << "the game's start is no match to pause";
    h.scene.SendApplicationPause(true);
    h.scene.SendApplicationPause(false);
    h.Run(0.5);
    EXPECT_FALSE(PausePanel::instance->isUp()) << "the level screen is no match to pause";

    GST::instance->SetState(GST::GAME_PLAY);
    ASSERT_TRUE(h.RunUntil([] { return Bowl::instance != nullptr && !Bowl::instance->willBowl; }, 20))
        << "no ball bowled";
    h.scene.SendApplicationPause(true);
    EXPECT_TRUE(PausePanel::instance->isUp());
    EXPECT_TRUE(Paused());
    h.scene.SendApplicationPause(false);
    const double at = h.scene.time().time;
    for (int i = 0; i < 120; ++i) h.Frame();
    EXPECT_TRUE(PausePanel::instance->isUp()) << "back in the window, the match waits for the player";
    EXPECT_NEAR(h.scene.time().time, at, 0.5) << "the match stood still";

    // Leaving again while paused changes nothing; Enter (the resume button) plays on.
    h.scene.SendApplicationPause(true);
    h.scene.SendApplicationPause(false);
    EXPECT_TRUE(PausePanel::instance->isUp());
    h.scene.input().PressKey(Key::Enter);
    h.Frame();
    EXPECT_FALSE(PausePanel::instance->isUp());
    for (int i = 0; i < 60 && Paused(); ++i) h.Frame();
    EXPECT_FALSE(Paused()) << "Enter did not resume";
}

}  // namespace

// The built-in player in a window is watched from elsewhere as often as not: it plays on.
TEST(LeavingTheWindow, TheBuiltInPlayerPlaysOn) {
    SceneHarness h(8, true);
    ASSERT_TRUE(h.RunUntil([] { return GST::instance->CurrentState() == GST::GAME_PLAY; }, 60));
    h.Run(3);
    h.scene.SendApplicationPause(true);
    h.scene.SendApplicationPause(false);
    EXPECT_FALSE(PausePanel::instance->isUp());
    EXPECT_FALSE(Paused());
}
