#include <gtest/gtest.h>

#include "platform/runtime/Scene.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "tutorial/TutorialControl.h"

namespace {

TEST(TutorialControlTest, StartsCompleteWhateverWasStored) {
    MemoryKeyValueStore prefs;
    prefs.SetInt("CurrentTutorialState", 0);
    Scene scene;
    scene.services().prefs = &prefs;
    TutorialControl* tut = scene.CreateObject("Tutorial").AddComponent<TutorialControl>();
    scene.Begin();
    scene.Step(1.0f / 60);
    EXPECT_EQ(tut->GetState(), TutState::AllComplete);
    EXPECT_FALSE(tut->IsTutorial());
    // The stored code of AllComplete.
    EXPECT_EQ(prefs.GetInt("CurrentTutorialState"), 1);
    EXPECT_EQ(TutorialControl::instance, tut);
}

TEST(TutorialControlTest, GuidedStagesAreTheTutorial) {
    Scene scene;
    TutorialControl* tut = scene.CreateObject("Tutorial").AddComponent<TutorialControl>();
    scene.Begin();
    scene.Step(1.0f / 60);
    for (int s = 0; s <= 7; ++s) {
        tut->SetCurrentState(static_cast<TutState>(s));
        EXPECT_EQ(tut->IsTutorial(), s <= 5) << s;
    }
}

TEST(TutorialControlTest, OutsideTheGuidedStagesHooksLeaveTheirValuesUnchanged) {
    // The two first-time favours already granted: they are the only hooks that act in every stage.
    MemoryKeyValueStore prefs;
    prefs.SetInt("WinningFirstTeam", 1);
    prefs.SetInt("FirstMoM", 1);
    Scene scene;
    scene.services().prefs = &prefs;
    TutorialControl* tut = scene.CreateObject("Tutorial").AddComponent<TutorialControl>();
    scene.Begin();
    scene.Step(1.0f / 60);
    int balls = 5, extra = 3, st = 2, ball = 4, threshold = 3, perfect = 2, roll = 77, coins = 150,
        quadrant = 3, score = 2;
    float runs = 9.5f, r = 2.5f, planned = 3, delay = 1.5f;
    bool tutField = false, show = true, panel = true, atFielder = false, isTut = false, chase = true,
         out = true, pause = true, upText = true;
    Vector3 to{1, 2, 3}, pos{4, 5, 6};
    tut->MakingOver(balls, runs, extra);
    tut->PlacingFielders(tutField);
    tut->BallThrown(r);
    tut->ChooseFielder(quadrant);
    tut->ShotPositionChosen(atFielder);
    tut->ChoosingPosition(isTut);
    tut->FielderChosen(nullptr, to, chase);
    tut->ShouldSpawnDive(score);
    tut->SpawningDive(delay, pos);
    tut->ShowThirdUmpire(show);
    tut->ShouldShowPanel(panel);
    tut->WinningTeam(roll);
    tut->ManOfTheMatchCoins(coins);
    tut->MatchOver(perfect);
    tut->ShowingLevelData(st);
    tut->OverRedrawn(ball, 6);
    tut->ThrowingBallWithRuns(planned, 1);
    tut->PowerShotThreshold(threshold);
    tut->GotOut(out);
    tut->TogglingHud(pause);
    tut->ShowingUpText(upText);
    EXPECT_EQ(std::make_tuple(balls, extra, st, ball, threshold, perfect, roll, coins, quadrant, score),
              std::make_tuple(5, 3, 2, 4, 3, 2, 77, 150, 3, 2));
    EXPECT_EQ(std::make_tuple(runs, r, planned, delay), std::make_tuple(9.5f, 2.5f, 3.0f, 1.5f));
    EXPECT_EQ(std::make_tuple(tutField, show, panel, atFielder, isTut, chase, out, pause, upText),
              std::make_tuple(false, true, true, false, false, true, true, true, true));
    EXPECT_EQ(to, (Vector3{1, 2, 3}));
    EXPECT_EQ(pos, (Vector3{4, 5, 6}));
}

}  // namespace
