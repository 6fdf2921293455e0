#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ScreenShots.h"
#include "ScreensHarness.h"
#include "autoplay/MenuAutoPlayer.h"
#include "autoplay/PanelsAutoPlayer.h"
#include "autoplay/ScreenAutoPlayer.h"
#include "autoplay/StoreAutoPlayer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/render/Window.h"
#include "platform/ui/ScreenParts.h"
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

// On the game-over menu one thing moves to call the eye, PLAY AGAIN; the four buttons below it stand
// still once they are in (the offers above keep their pulse and bob).
TEST(MatchLoop, OnTheGameOverMenuOnlyPlayAgainMoves) {
    ScreensHarness h(5, {}, true);
    ASSERT_TRUE(h.RunUntil(
        [&] {
            return AndroidBackButton::instance != nullptr &&
                   AndroidBackButton::instance->GetCurrentState() == IAndroidBackButton::GAME_OVER;
        },
        900))
        << "no game-over menu";
    // From here the menu is watched, not used.
    for (Component* hand : std::initializer_list<Component*>{
             h.scene.FindComponent<ScreenAutoPlayer>(), h.scene.FindComponent<MenuAutoPlayer>(),
             h.scene.FindComponent<PanelsAutoPlayer>(), h.scene.FindComponent<StoreAutoPlayer>()}) {
        if (hand != nullptr) hand->SetEnabled(false);
    }
    GameObject* play = ScreensCanvas(h.scene).FindDescendant("PlayAgain");
    GameObject* buttons = ScreensCanvas(h.scene).FindDescendant("MainButtons");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(buttons, nullptr);
    // The main buttons slide in first (after a hint finger, 4 s).
    ASSERT_TRUE(h.RunUntil([&] { return ScreensHarness::Visible(buttons); }, 10));
    h.Run(1.0);
    std::vector<std::pair<GameObject*, std::pair<Vector2, Vector3>>> still;
    for (Transform* t : buttons->transform.children())
        still.push_back({&t->gameObject(), {ScreenParts::XY(&t->gameObject()), t->localScale}});
    ASSERT_EQ(still.size(), 4u);
    const Vector2 playAt = ScreenParts::XY(play);
    bool playMoved = false;
    int moved = 0;
    h.RunUntil(
        [&] {
            playMoved = playMoved || ScreenParts::XY(play) != playAt;
            for (const auto& [o, was] : still) {
                if (ScreenParts::XY(o) != was.first || o->transform.localScale != was.second) ++moved;
            }
            return false;
        },
        5);
    EXPECT_EQ(moved, 0) << "frames with one of the four buttons moving";
    EXPECT_TRUE(playMoved) << "PLAY AGAIN calls the eye";
}

}  // namespace

namespace {

// The game's title is shown on the intro once a launch: the new game after a game over starts on the
// bare backdrop.
TEST(MatchLoop, TheTitleCardShowsOnceALaunch) {
    ScreensHarness h(5, {}, true);
    GameObject* title = ScreensCanvas(h.scene).FindDescendant("IntroQuad")->FindDescendant("Title");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return ScreensHarness::Visible(h.gui().IntroQuad); }, 10));
    h.Run(0.5);
    EXPECT_TRUE(ScreensHarness::Visible(title)) << "at launch";
    const int game = h.gst().gamesSinceLaunch();
    ASSERT_TRUE(h.RunUntil([&] { return h.gst().gamesSinceLaunch() == game + 1; }, 1100)) << "no new game";
    ASSERT_TRUE(h.RunUntil([&] { return ScreensHarness::Visible(h.gui().IntroQuad); }, 5));
    int titled = 0;
    h.RunUntil(
        [&] {
            titled += ScreensHarness::Visible(title) ? 1 : 0;
            return !ScreensHarness::Visible(h.gui().IntroQuad);
        },
        10);
    EXPECT_EQ(titled, 0) << "frames of the new game's intro with the title";
}

}  // namespace
