#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScreenShots.h"
#include "core/GST.h"
#include "field/PlaceFielders.h"
#include "levels/LevelGenerator.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/save/MemoryKeyValueStore.h"
#include "platform/ui/UIButton.h"
#include "scene/SceneAssembly.h"
#include "tutorial/TutGUI.h"
#include "tutorial/TutorialControl.h"
#include "ui/AndroidBackButton.h"
#include "ui/AskPanel.h"
#include "ui/GUIControl.h"
#include "ui/HUDControl.h"

namespace {

// The whole scene started as --tutorial --autoplay does, on a fresh save. Runs by frames: the
// hints stop game time while they wait for the player's tap.
struct TutorialRun {
    MemoryKeyValueStore prefs;
    EconomyStore economy;
    Scene scene;
    std::vector<int> codes;
    std::vector<int> hints;
    std::unique_ptr<ScreenShots> shots;

    explicit TutorialRun(uint64_t seed, float skill = 0.8f) : scene(seed) {
        scene.services().prefs = &prefs;
        scene.services().economy = &economy;
        SceneOptions o;
        o.autoplay = true;
        o.tutorial = true;
        o.autoplaySkill = skill;
        AssembleScene(scene, o);
        shots = std::make_unique<ScreenShots>(scene);
    }

    // Steps until the tutorial is over (or, with `lessonsOnly`, until its guided lessons are done and
    // ordinary play waits for the first power shot) or the frames run out; notes every stored stage
    // code and every hint the overlay showed, in order.
    bool RunToTheEnd(long long frames, bool lessonsOnly = false) {
        for (long long i = 0; i < frames; ++i) {
            scene.Step(1.0f / 60);
            const int code = prefs.GetInt("CurrentTutorialState", -1);
            if (codes.empty() || codes.back() != code) codes.push_back(code);
            const TutGUI* gui = TutGUI::instance;
            if (gui != nullptr && (hints.empty() || hints.back() != gui->state()))
                hints.push_back(gui->state());
            // Each hint as the player sees it once it waits for the tap (or the swipe, or shows itself
            // out).
            const bool selfClosing =
                gui != nullptr && (gui->state() == 11 || gui->state() == 19 || gui->state() == -2);
            const bool waiting =
                gui != nullptr && (gui->IsTapButtonUp() || (selfClosing && gui->ShownPicture() != nullptr) ||
                                   (gui->SwipeIcon != nullptr && gui->SwipeIcon->activeInHierarchy()));
            upFrames_ = waiting && gui->state() == upState_ ? upFrames_ + 1 : 0;
            if (gui != nullptr) upState_ = gui->state();
            if (shots->on() && upFrames_ == SETTLED_FRAMES && gui->state() != shotState_) {
                shotState_ = gui->state();
                shots->Take(scene, "hint" + std::to_string(shotState_));
            }
            const TutorialControl* tut = TutorialControl::instance;
            const bool done = tut != nullptr && (tut->GetState() == TutState::AllComplete ||
                                                 (lessonsOnly && tut->GetState() == TutState::PowerTime));
            if (done && codes.size() > 2) return true;
        }
        return false;
    }

private:
    // Frames after the tap button comes up, when the hint has finished sliding in.
    static constexpr int SETTLED_FRAMES = 30;
    int shotState_ = 0;
    int upFrames_ = 0;
    int upState_ = 0;
};

// The pause button is on screen and shown (the guided stages keep it away: they pause by themselves).
bool PauseButtonOnScreen(const Scene& scene) {
    const GameObject* button = HUDControl::instance != nullptr ? HUDControl::instance->pausebutton : nullptr;
    return button != nullptr && button->activeInHierarchy() &&
           button->transform.localPosition.x < scene.screenSize().x;
}

bool Showed(const std::vector<int>& hints, int n) {
    for (const int h : hints) {
        if (h == n) return true;
    }
    return false;
}

// The built-in player follows the hints through every guided stage, in order, into ordinary play.
TEST(TutorialRun, TheBuiltInPlayerPassesEveryStageInOrder) {
    TutorialRun run(11);
    ASSERT_TRUE(run.RunToTheEnd(60LL * 60 * 30))
        << "the tutorial did not finish within half an hour of frames";
    const std::vector<int> expected = {3, 5, 6, 7, 8, 4, 1};
    EXPECT_EQ(run.codes, expected);
    for (const int hint : {1, 2, -1, 6, -3, 7, 8, 9, 10})
        EXPECT_TRUE(Showed(run.hints, hint)) << hint << " in " << testing::PrintToString(run.hints);
    for (int i = 0; i < 120; ++i) run.scene.Step(1.0f / 60);
    EXPECT_GT(run.scene.time().timeScale, 0) << "play goes on at its own speed afterwards";
    bool pauseBack = false;
    for (int i = 0; i < 60 * 120 && !pauseBack; ++i) {
        run.scene.Step(1.0f / 60);
        pauseBack = GST::instance->CurrentState() == GST::GAME_PLAY && PauseButtonOnScreen(run.scene);
    }
    EXPECT_TRUE(pauseBack) << "ordinary play has its pause button";
}

// However weak or strong, the built-in player gets through every guided lesson: a fielder the lesson
// holds back, with the ball lying still, is no reason to wait for ever. (The power-shot lesson that
// follows waits for a power shot earned in ordinary play, which a weak player may take long to earn.)
TEST(TutorialRun, TheBuiltInPlayerFinishesTheLessonsAtEverySkill) {
    for (const float skill : {0.0f, 0.2f, 0.5f, 0.8f, 1.0f}) {
        for (const uint64_t seed : {1u, 2u, 3u, 4u}) {
            TutorialRun run(seed, skill);
            EXPECT_TRUE(run.RunToTheEnd(60LL * 60 * 30, true))
                << "skill " << skill << ", seed " << seed << ": stopped at stage code " << run.codes.back()
                << ", hint " << run.hints.back();
        }
    }
}

// After the reset the first over is the lesson's: three balls for one run, a field of one fielder
// upper left, one upper right and one in the centre, and no review of a close run-out.
TEST(TutorialRun, TheFirstOverIsTheLessonsOverAndField) {
    TutorialRun run(3);
    for (int i = 0;
         i < 60 * 60 && (GST::instance == nullptr || GST::instance->CurrentState() != GST::GAME_PLAY); ++i)
        run.scene.Step(1.0f / 60);
    ASSERT_EQ(GST::instance->CurrentState(), GST::GAME_PLAY);
    for (int i = 0; i < 60 * 3; ++i) {
        run.scene.Step(1.0f / 60);
        ASSERT_FALSE(PauseButtonOnScreen(run.scene)) << "no pause button in the lesson, frame " << i;
    }
    const LevelGenerator* levels = LevelGenerator::instance;
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->totalBalls, 3);
    EXPECT_EQ(levels->totalRunsRequired, 1);
    const PlaceFielders* field = run.scene.FindComponent<PlaceFielders>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->upperLeftFielderList.size(), 1u);
    EXPECT_EQ(field->upperRightFielderList.size(), 1u);
    EXPECT_EQ(field->bottomLeftFielderList.size(), 0u);
    EXPECT_EQ(field->bottomRightFielderList.size(), 0u);
    EXPECT_EQ(field->centerFielderList.size(), 1u);
    bool review = true;
    TutorialControl::instance->ShowThirdUmpire(review);
    EXPECT_FALSE(review);
}

// The same seed gives the same tutorial, frame for frame. (One scene at a time: the controllers
// are reached through their single instances.)
TEST(TutorialRun, TheSameSeedPlaysTheSameTutorial) {
    const auto play = [](uint64_t seed) {
        TutorialRun run(seed);
        EXPECT_TRUE(run.RunToTheEnd(60LL * 60 * 30));
        return std::make_pair(run.hints, run.scene.time().frameCount);
    };
    const auto first = play(5);
    const auto second = play(5);
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
}

// The tutorial replayed from the settings opened on the level screen, where the coming over was
// already planned as an ordinary one: the first lesson gets its own 1-run over from 3 balls, and
// gets it again after it is lost.
TEST(TutorialRun, ReplayedFromTheLevelScreenTheFirstLessonHasItsOwnOverEvenAfterALoss) {
    MemoryKeyValueStore prefs;
    EconomyStore economy;
    Scene scene(4);
    scene.services().prefs = &prefs;
    scene.services().economy = &economy;
    prefs.SetInt("CurrentTutorialState", 1);
    AssembleScene(scene, SceneOptions{});
    const auto runUntil = [&scene](const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            scene.Step(1.0f / 60);
            if (done()) return true;
        }
        return false;
    };
    const auto state = [] { return GST::instance->CurrentState(); };
    ASSERT_TRUE(runUntil([&] { return state() == GST::GAME_LEVEL; }, 60 * 30));
    runUntil([] { return false; }, 60);
    const LevelGenerator* levels = LevelGenerator::instance;
    ASSERT_FALSE(levels->totalBalls == 3 && levels->totalRunsRequired == 1) << "seed: an ordinary over first";

    GUIControl::instance->SettingButton();
    runUntil([] { return false; }, 30);
    GameObject* replay = scene.Find("ResetButton");
    ASSERT_TRUE(replay != nullptr && replay->activeInHierarchy());
    replay->GetComponent<UIButton>()->onClick();
    // The replay is asked first; the player says yes.
    AskPanel* ask = scene.FindComponent<AskPanel>();
    ASSERT_TRUE(ask != nullptr && ask->shown());
    ask->Answer(true);
    runUntil([] { return false; }, 60);
    EXPECT_EQ(TutorialControl::instance->GetState(), TutState::FirstTime);
    EXPECT_EQ(state(), GST::GAME_LEVEL);
    EXPECT_EQ(levels->totalBalls, 3);
    EXPECT_EQ(levels->totalRunsRequired, 1);

    for (int loss = 1; loss <= 2; ++loss) {
        SCOPED_TRACE(loss);
        GST::instance->SetState(GST::GAME_PLAY);
        // The player taps through the lesson's hints until the ball is in play and the lesson is on.
        ASSERT_TRUE(runUntil(
            [&] {
                if (TutGUI::instance->IsTapButtonUp()) {
                    const Vector2 at = scene.screenSize() * 0.5f;
                    scene.input().AddTouch({TouchEvent::Phase::Down, at, 0});
                    scene.input().AddTouch({TouchEvent::Phase::Up, at, 0});
                }
                return levels->currentBall >= 1 && TutorialControl::instance->GetStep() >= 1;
            },
            60 * 60));
        GST::instance->GoToGameOver();
        ASSERT_TRUE(runUntil([&] { return state() == GST::GAME_OVER; }, 60 * 10));
        AndroidBackButton::instance->SwitchState(AndroidBackButton::GAME_OVER);
        ASSERT_TRUE(runUntil([&] { return state() == GST::GAME_LEVEL; }, 60 * 30));
        EXPECT_EQ(TutorialControl::instance->GetState(), TutState::FirstTime) << "the lesson is not passed";
        EXPECT_EQ(levels->totalBalls, 3) << "the lesson's own over again";
        EXPECT_EQ(levels->totalRunsRequired, 1);
    }
}

}  // namespace
