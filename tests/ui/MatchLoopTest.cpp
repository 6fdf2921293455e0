#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "ScreenShots.h"
#include "ScreensHarness.h"
#include "platform/art/ArtLibrary.h"
#include "platform/render/Window.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UIText.h"
#include "scene/ScreensAssembly.h"
#include "ui/AndroidBackButton.h"
#include "ui/GameOverGUIControl.h"
#include "ui/art/RegisterGameArt.h"

namespace {

// Game seconds the built-in player may spend at a game over before the back key takes it to a new game.
constexpr double GAME_OVER_VISIT_SECONDS = 120;

// The built-in player works the loop through the screens: the level screen, the overs, the game-over
// reveal and menu, and the back key to a new game, whose level screen waits on the tap button again.
TEST(MatchLoop, GameOverMenuTakesTheBackKeyToANewGame) {
    ScreensHarness h(5, {}, true);
    ScreenShots shots(h.scene);
    bool shotLevel = false, shotHud = false;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            if (!shotLevel && ScreensHarness::Visible(h.level().TapButton)) {
                shots.Take(h.scene, "level");
                shotLevel = true;
            }
            if (!shotHud && ScreensHarness::Visible(h.hud().UP2) &&
                h.hud().UP2->transform.localScale.x > 0.99f) {
                shots.Take(h.scene, "hud");
                shotHud = true;
            }
            return h.gst().CurrentState() == GST::GAME_OVER;
        },
        // A good player's game lasts some ten overs at the median, a long one several times that.
        3600))
        << "no over was lost";
    const int game = h.gst().gamesSinceLaunch();
    const int score = h.gst().GetScore();
    ASSERT_TRUE(h.RunUntil(
        // A long game's score takes the reveal a while to count up before the menu comes.
        [&] {
            return AndroidBackButton::instance->GetCurrentState() == IAndroidBackButton::GAME_OVER &&
                   ScreensHarness::Visible(ScreensCanvas(h.scene).FindDescendant("PlayAgain"));
        },
        60))
        << "the game-over menu never took the back key";
    EXPECT_TRUE(ScreensHarness::Visible(ScreensCanvas(h.scene).FindDescendant("PlayAgain")));
    ASSERT_NE(GameOverGUIControl::instance->ActualScore, nullptr);
    EXPECT_TRUE(ScreensHarness::Visible(&GameOverGUIControl::instance->ActualScore->gameObject()));
    EXPECT_EQ(GameOverGUIControl::instance->ActualScore->text, std::to_string(score));
    shots.Take(h.scene, "gameover");
    EXPECT_EQ(h.prefs.GetInt("GetScore", -1), score);
    EXPECT_GE(h.prefs.GetInt("highscore", -1), score);

    // Before it goes back, the built-in player's other hands open what the game over offers (the gift,
    // the toss, the settings), which takes it half a minute.
    ASSERT_TRUE(h.RunUntil([&] { return h.gst().gamesSinceLaunch() == game + 1; }, GAME_OVER_VISIT_SECONDS))
        << "no new game";
    ASSERT_TRUE(h.RunUntil([&] { return ScreensHarness::Visible(h.level().GetReady); }, 20));
    EXPECT_FALSE(ScreensHarness::Visible(ScreensCanvas(h.scene).FindDescendant("PlayAgain")));
    EXPECT_EQ(ScreensHarness::TextOf(h.hud().currentScore), "0") << "the new game starts from nothing";
}

}  // namespace
