/*
 * Checks how a figure's state becomes a picture: the state selects a clip, the clip names a
 * sprite, and that name is looked up in the team's sheet. Figure builds an object with an Animator
 * and the figure component, and each picture shown is appended to one list. The tests create their
 * figures before Begin and step the scene after a state change before they look at the picture.
 * The last tests move a fielder by hand, because his facing is taken from how his position changes
 * between frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/AnimatorBatsman.h"
#include "field/AnimatorFielder.h"
#include "field/AnimatorKeeper.h"
#include "levels/TeamHandler.h"
#include "platform/runtime/Animator.h"
#include "platform/runtime/Scene.h"

namespace {

constexpr float FRAME = 1.0f / 60;

// Each sprite lasts the given time, so a clip of two sprites at the default runs for 0.2 s.
AnimationClip Clip(std::vector<std::string> sprites, float seconds = 0.1f) {
    AnimationClip c;
    for (std::string& s : sprites) c.frames.push_back({std::move(s), seconds});
    return c;
}

class FigureAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        teams = scene.CreateObject("Teams").AddComponent<TeamHandler>();
        // The sheet holds full paths while clips use the last part alone: Batsman_Run_1 is shown
        // as Teams/sheetIN1/Batsman_Run_1.
        teams->listBatsmen = {"Teams/sheetIN1/Batsman_Front", "Teams/sheetIN1/Batsman_Back",
                              "Teams/sheetIN1/Batsman_Run_1", "Teams/sheetIN1/Batsman_Run_2"};
        teams->listFielders = {"Teams/sheetAU1/Fielder_Front",     "Teams/sheetAU1/Fielder_Back",
                               "Teams/sheetAU1/Fielder_StandSide", "Teams/sheetAU1/Fielder_Side_1",
                               "Teams/sheetAU1/Fielder_Pick_1",    "Teams/sheetAU1/Wicketkeeper_Sitting"};
    }
    template <class T>
    T& Figure(const char* name, const char* parameter, Vector3 at = {}) {
        GameObject& o = scene.CreateObject(name);
        o.transform.SetPosition(at);
        Animator* animator = o.AddComponent<Animator>();
        // The states are registered under the parameter name passed in, which differs between the
        // figure classes and has to be the one the class sets.
        animator->AddState(parameter, 7, Clip({"Batsman_Run_1", "Batsman_Run_2"}));
        // No sheet in these tests has this sprite, so state 9 exercises a failed lookup.
        animator->AddState(parameter, 9, Clip({"Batsman_Missing"}));
        animator->AddState(parameter, 1, Clip({"Fielder_Side_1"}));
        animator->AddState(parameter, 4, Clip({"Fielder_Pick_1"}));
        T* figure = o.AddComponent<T>();
        // Pictures from all figures go to the same list, so a test with two figures reads
        // sprites().shown() on each instead.
        figure->showPicture = [this](const std::string& p) { shown.push_back(p); };
        return *figure;
    }
    void Begin() {
        scene.Begin();
        scene.Step(FRAME);
    }
    void Steps(float seconds) {
        for (float t = 0; t < seconds; t += FRAME) scene.Step(FRAME);
    }

    Scene scene{9};
    TeamHandler* teams = nullptr;
    std::vector<std::string> shown;
};

TEST_F(FigureAnimatorTest, TheSameStateAgainDoesNotRestartTheClip) {
    AnimatorBatsman& b = Figure<AnimatorBatsman>("Batsman1", "changeState");
    Begin();
    b.SetState(7);
    Steps(0.15f);
    ASSERT_EQ(shown.back(), "Teams/sheetIN1/Batsman_Run_2");
    // After 0.15 s the clip is in its second sprite, which lasts from 0.1 to 0.2 s. A restart here
    // would bring Batsman_Run_1 back on the next step.
    b.SetState(7);
    scene.Step(FRAME);
    EXPECT_EQ(shown.back(), "Teams/sheetIN1/Batsman_Run_2");
}

TEST_F(FigureAnimatorTest, ASpriteMissingFromTheSheetKeepsThePreviousOne) {
    AnimatorBatsman& b = Figure<AnimatorBatsman>("Batsman1", "changeState");
    Begin();
    b.SetState(7);
    scene.Step(FRAME);
    const size_t swaps = shown.size();
    b.SetState(9);
    Steps(0.2f);
    EXPECT_EQ(shown.size(), swaps);
    EXPECT_EQ(shown.back(), "Teams/sheetIN1/Batsman_Run_1");
    // The sprite name still follows the clip when the lookup fails; only the picture stays as it
    // was.
    EXPECT_EQ(b.currentSprite, "Batsman_Missing");
}

TEST_F(FigureAnimatorTest, StandingStatesShowTheirPose) {
    AnimatorBatsman& b = Figure<AnimatorBatsman>("Batsman1", "changeState");
    AnimatorKeeper& k = Figure<AnimatorKeeper>("Keeper", "setState");
    Begin();
    b.SetState(AnimatorBatsman::STATE_STAND_BACK);
    k.SetState(AnimatorKeeper::STATE_SITTING);
    scene.Step(FRAME);
    EXPECT_EQ(b.sprites().shown(), "Teams/sheetIN1/Batsman_Back");
    EXPECT_EQ(k.sprites().shown(), "Teams/sheetAU1/Wicketkeeper_Sitting");
    b.SetState(AnimatorBatsman::STATE_STAND_FRONT);
    scene.Step(FRAME);
    EXPECT_EQ(b.sprites().shown(), "Teams/sheetIN1/Batsman_Front");
}

TEST_F(FigureAnimatorTest, ReloadingTheSheetShowsTheNewSidesSprite) {
    AnimatorBatsman& b = Figure<AnimatorBatsman>("Batsman1", "changeState");
    Begin();
    b.SetState(AnimatorBatsman::STATE_STAND_FRONT);
    scene.Step(FRAME);
    teams->listBatsmen = {"Teams/sheetPK1/Batsman_Front"};
    // The state is not set again after this call, so the new picture has to come from the reload
    // itself.
    b.LoadList();
    scene.Step(FRAME);
    EXPECT_EQ(shown.back(), "Teams/sheetPK1/Batsman_Front");
}

TEST_F(FigureAnimatorTest, ScaleMirrorsTheBody) {
    AnimatorBatsman& b = Figure<AnimatorBatsman>("Batsman1", "changeState");
    Begin();
    b.SetScale(1, -1);
    EXPECT_EQ(b.body->localScale, (Vector3{-1, 1, 1}));
}

TEST_F(FigureAnimatorTest, AFielderFacesHisRunAndStandsLookingAtThePitch) {
    AnimatorFielder& f = Figure<AnimatorFielder>("upperRight0", "FielderState", {6, 0.5f, 6});
    Begin();
    Steps(0.05f);
    EXPECT_EQ(f.state(), AnimatorFielder::STATE_STANDING);
    EXPECT_EQ(f.sprites().shown(), "Teams/sheetAU1/Fielder_Front");  // x > 0, z > x
    EXPECT_FLOAT_EQ(f.body->localScale.x, -1);

    struct Case {
        Vector3 step;
        int state;
        float bodyX;
    };
    // Each step is added to the place the last one reached. The larger of x and z decides between
    // side and front or back, the sign of z picks back or front, and the sign of x sets the
    // mirroring. For (-0.02, -0.1) z is larger and negative, so he shows his front, and negative x
    // gives a body scale of -1.
    for (const Case c : {Case{{0.1f, 0, 0.02f}, AnimatorFielder::STATE_SIDE, 1},
                         Case{{0.02f, 0, 0.1f}, AnimatorFielder::STATE_BACK, 1},
                         Case{{0.02f, 0, -0.1f}, AnimatorFielder::STATE_FRONT, 1},
                         Case{{-0.1f, 0, 0.02f}, AnimatorFielder::STATE_SIDE, -1},
                         Case{{-0.02f, 0, -0.1f}, AnimatorFielder::STATE_FRONT, -1}}) {
        f.transform().SetPosition(f.transform().position() + c.step);
        scene.Step(FRAME);
        EXPECT_EQ(f.state(), c.state) << c.step.x << "," << c.step.z;
        EXPECT_FLOAT_EQ(f.body->localScale.x, c.bodyX);
    }
    f.transform().SetPosition({8, 0.5f, 1});
    // The first step still sees the jump to the new place as movement. The second sees no change,
    // so he stands, and the side pose follows because x = 8 is far larger than z = 1.
    scene.Step(FRAME);
    scene.Step(FRAME);
    EXPECT_EQ(f.sprites().shown(), "Teams/sheetAU1/Fielder_StandSide");
}

TEST_F(FigureAnimatorTest, PickingUpLocksTheFacingUntilReset) {
    AnimatorFielder& f = Figure<AnimatorFielder>("upperRight0", "FielderState", {6, 0.5f, 6});
    Begin();
    f.SetEnabled(true);  // as the fielder does when the ball reaches him
    f.SetState(AnimatorFielder::STATE_PICK_UP);
    // A move along x would normally turn him to the side state, as the end of this test shows, so
    // an unchanged state proves the lock.
    f.transform().SetPosition({7, 0.5f, 6});
    scene.Step(FRAME);
    EXPECT_EQ(f.state(), AnimatorFielder::STATE_PICK_UP);
    EXPECT_EQ(f.sprites().shown(), "Teams/sheetAU1/Fielder_Pick_1");
    f.ResetAnimation();
    // The reset only releases the lock. Facing comes from movement, so he has to move once more
    // before the side state can appear.
    f.transform().SetPosition({8, 0.5f, 6});
    scene.Step(FRAME);
    EXPECT_EQ(f.state(), AnimatorFielder::STATE_SIDE);
}

}  // namespace
