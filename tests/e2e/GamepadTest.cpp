#include <gtest/gtest.h>

#include <SDL.h>

#include "SceneHarness.h"
#include "core/GST.h"
#include "core/OverCounts.h"
#include "field/BallControl.h"
#include "field/Bowl.h"
#include "levels/LevelGenerator.h"
#include "platform/input/Gamepads.h"
#include "platform/input/InputMapper.h"
#include "platform/ui/ScreenParts.h"
#include "tutorial/TutorialControl.h"
#include "ui/AndroidBackButton.h"
#include "ui/HUDControl.h"
#include "ui/LevelGUIControl.h"
#include "ui/PausePanel.h"

namespace {

// The real match scene played with a gamepad: SDL's virtual controller is plugged in, its buttons
// pressed, and the controller events SDL sends go through the window's gamepad and input mapping.
struct PadScene : SceneHarness {
    Gamepads pads;
    InputMapper mapper;
    int device = -1;
    SDL_Joystick* stick = nullptr;
    Batsman* b1 = nullptr;
    bool started = false;

    PadScene() : SceneHarness(5) {
        b1 = scene.FindWithTag("Batsman1")->GetComponent<Batsman>();
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // A test run stopped from outside (a time limit) must stop, not become a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        started = pads.Start();
    }
    ~PadScene() {
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        pads.Stop();
    }

    // Plugs in a controller; true once the game has opened it.
    bool PlugIn() {
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (device < 0) return false;
        Pump();
        if (pads.count() != 1) return false;
        stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        return stick != nullptr;
    }
    void Unplug() {
        SDL_JoystickDetachVirtual(device);
        device = -1;
        stick = nullptr;
        Pump();
    }
    // The window's part of a frame: SDL's events into the gamepads and the scene's input.
    void Pump() {
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            pads.Handle(e);
            mapper.Handle(e, scene);
        }
    }
    // Presses and releases a button over one frame, as a player does.
    void Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(stick, button, SDL_PRESSED);
        mapper.BeginFrame(scene);
        Pump();
        Frame();
        SDL_JoystickSetVirtualButton(stick, button, SDL_RELEASED);
        mapper.BeginFrame(scene);
        Pump();
        Frame();
    }
    int State() const { return GST::instance->CurrentState(); }
    bool Paused() const { return TutorialControl::instance->isGamePaused(); }
    int BackState() const { return AndroidBackButton::instance->CurrentState(); }
    // While paused game time stands still: this waits in frames.
    bool FramesUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // Plugs the pad in and starts the first over with A on the level screen; its balls allow three
    // runs each and its target is out of reach, so that the over goes on.
    void StartOverWithA() {
        ASSERT_TRUE(started) << SDL_GetError();
        ASSERT_TRUE(PlugIn()) << SDL_GetError();
        ASSERT_TRUE(RunUntil(
            [&] {
                return LevelGUIControl::instance != nullptr &&
                       ScreenParts::Shown(LevelGUIControl::instance->TapButton);
            },
            20))
            << "TAP TO PLAY never came";
        LevelGenerator::instance->runs.assign(static_cast<size_t>(LevelGenerator::instance->totalBalls),
                                              3.0f);
        LevelGenerator::instance->totalRunsRequired = 99;
        Press(SDL_CONTROLLER_BUTTON_A);
        ASSERT_TRUE(RunUntil([&] { return State() == GST::GAME_PLAY; }, 2)) << "A did not start the match";
    }
    // Between two balls, with nothing on screen holding the back key (a hint card takes it while up).
    void WaitBetweenBalls() {
        ASSERT_TRUE(RunUntil([&] { return Bowl::instance->willBowl; }, 20)) << "the ball never ended";
        ASSERT_TRUE(RunUntil([&] { return BackState() == IAndroidBackButton::GAME_PLAY; }, 10));
        ASSERT_FALSE(Paused());
    }
};

TEST(Gamepad, ARunsUpDivesAndTheRightShoulderPlaysThePowerShot) {
    PadScene p;
    p.StartOverWithA();
    ASSERT_TRUE(p.economy.Give("dive_id", 3));
    ASSERT_TRUE(p.RunUntil([&] { return !p.b1->shared().canBat; }, 20)) << "the ball was never struck";
    p.Run(0.35);

    // A sends both runners off: a run is booked when they arrive.
    p.Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(p.RunUntil([&] { return LevelGenerator::instance->currentRuns == 1; }, 5)) << "A did not run";

    // Up dives once the runners are between the creases; the dive is paid for when they get up.
    p.Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(p.RunUntil([&] { return !p.b1->shared().inCrease; }, 3)) << "the runners never left";
    p.Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_TRUE(p.b1->isDiving) << "up did not dive";
    ASSERT_TRUE(p.RunUntil([&] { return !p.b1->isDiving; }, 5)) << "the dive never ended";
    EXPECT_EQ(p.economy.GetBalance("dive_id"), 2);
    EXPECT_TRUE(p.RunUntil([&] { return LevelGenerator::instance->currentRuns == 2; }, 5))
        << "the runners did not get home";

    // With a power shot earned, the six button comes up for the next ball; the right shoulder
    // presses it (whatever the shake setting says) and the ball goes for six.
    p.WaitBetweenBalls();
    for (int i = 0; i < 20 && !GST::instance->ShouldSpawnPowerUp(); ++i)
        GST::instance->IncrementPerfectRuns();
    ASSERT_TRUE(GST::instance->ShouldSpawnPowerUp());
    const int before = LevelGenerator::instance->currentRuns;
    GameObject* six = HUDControl::instance->sixButton;
    ASSERT_TRUE(p.RunUntil([&] { return p.b1->shared().canBat && ScreenParts::Shown(six); }, 20))
        << "no six button";
    ASSERT_TRUE(p.RunUntil([&] { return Bowl::instance->ball->IsShown(); }, 5));
    p.Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_TRUE(p.RunUntil([&] { return OverCounts::instance->sixes == 1; }, 20)) << "no power shot";
    EXPECT_EQ(LevelGenerator::instance->currentRuns, before + 6);
    EXPECT_FALSE(GST::instance->ShouldSpawnPowerUp()) << "the power shot is spent";
}

TEST(Gamepad, StartAndBPauseAndResumeTheMatchAndAPadPluggedInAgainPlaysOn) {
    PadScene p;
    p.StartOverWithA();
    p.WaitBetweenBalls();
    PausePanel* panel = PausePanel::instance;
    ASSERT_NE(panel, nullptr);

    // Start pauses and the pause screen comes up; Start again resumes, as the match eases back into
    // motion over half a second.
    p.Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(p.Paused()) << "Start did not pause";
    EXPECT_TRUE(panel->isUp());
    const double pausedAt = p.scene.time().time;
    p.FramesUntil([] { return false; }, 60);
    EXPECT_NEAR(p.scene.time().time, pausedAt, 0.5) << "the match stood still";
    p.Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(panel->isUp());
    EXPECT_TRUE(p.FramesUntil([&] { return !p.Paused(); }, 60)) << "Start did not resume";

    // B is the back key: in play it pauses, and again it resumes.
    p.Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(p.Paused()) << "B did not pause";
    p.FramesUntil([] { return false; }, 30);
    p.Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(p.FramesUntil([&] { return !p.Paused(); }, 60)) << "B did not resume";

    // A on the pause screen is its resume button.
    p.Press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(p.Paused());
    p.Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(p.FramesUntil([&] { return !p.Paused(); }, 60)) << "A did not resume";

    // Pulled out, the pad is closed; plugged in again, it plays on.
    p.Press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(p.Paused());
    p.Unplug();
    EXPECT_EQ(p.pads.count(), 0);
    ASSERT_TRUE(p.PlugIn()) << "hot-plugging again";
    p.Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(p.FramesUntil([&] { return !p.Paused(); }, 60)) << "the pad plugged in again did not resume";
    const int balls = LevelGenerator::instance->currentBall;
    EXPECT_TRUE(p.RunUntil([&] { return LevelGenerator::instance->currentBall > balls; }, 20))
        << "the match did not go on";
}

// A lost over, played with the pad alone: once the game-over menu is up, A is its PLAY AGAIN.
TEST(Gamepad, AOnTheGameOverMenuPlaysAgain) {
    PadScene p;
    p.StartOverWithA();
    // Not a run taken: the over is lost when its balls run out.
    ASSERT_TRUE(p.RunUntil([&] { return p.State() == GST::GAME_OVER; }, 300)) << "the over was never lost";
    ASSERT_TRUE(p.RunUntil([&] { return p.BackState() == IAndroidBackButton::GAME_OVER; }, 30))
        << "the game-over menu never came";
    const int games = GST::instance->gamesSinceLaunch();
    p.Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(GST::instance->gamesSinceLaunch(), games + 1) << "A did not play again";
    EXPECT_TRUE(p.RunUntil(
        [&] {
            return LevelGUIControl::instance != nullptr &&
                   ScreenParts::Shown(LevelGUIControl::instance->TapButton);
        },
        20))
        << "no level screen for the new game";
}

}  // namespace
