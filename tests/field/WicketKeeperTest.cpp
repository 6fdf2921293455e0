/*
 * Drives WicketKeeperControl through its crouch, its run to the stumps, its stumping and its
 * celebration, in a scene stepped at 60 frames a second. The keeper reads the striker's handedness
 * from two fake batsmen and reports his pose to a fake animation, which logs the states in order.
 * Cases give one command, step long enough for the move to end, then compare his position and the
 * last logged state. The side he took beside the wicket carries over to the stumping that follows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/IBatsman.h"
#include "field/FigureMovement.h"
#include "field/IAnimatable.h"
#include "field/WicketKeeperControl.h"
#include "platform/runtime/Scene.h"

namespace {

constexpr float FRAME = 1.0f / 60;

class FakeAnimation : public Component, public IAnimatable {
public:
    void SetState(int st) override { states.push_back(st); }
    // The order is z first, then x; swapping them would make the facing checks read the wrong
    // axis.
    void SetScale(float z, float x) override {
        scaleZ = z;
        scaleX = x;
    }
    void SetEnabled(bool) override {}
    void ResetAnimation() override {}
    void SetShadow() override {}
    void ExtraSetup(float) override {}
    std::vector<int> states;
    float scaleZ = 0, scaleX = 0;
};

class FakeBatsman : public Component, public IBatsman {
public:
    bool striker = false;
    float scale = 1;
    void OnSwipe() override {}
    void OnTap() override {}
    void OnShake() override {}
    // The side follows from the sign of the scale, so a test sets handedness through scale alone.
    bool GetSide() const override { return scale < 0; }
    void SetCreaseStatus(bool) override {}
    float GetSpeed() const override { return 2; }
    void ToggleBatting(bool, Vector3, float) override {}
    void Reset(bool) override {}
    bool GetCreaseStatus() const override { return false; }
    float GetPositionZ() const override { return 0; }
    void SetBatXScale(float x) override { scale = x; }
    void SetShadowPosition() override {}
    void SetAnimState(int) override {}
    void StopRunning() override {}
    void AcceptInput(bool, bool, bool) override {}
    bool IsStriker() const override { return striker; }
    float GetScaleX() const override { return scale; }
    bool DidStartRunning() const override { return false; }
};

class KeeperTest : public ::testing::Test {
protected:
    void SetUp() override {
        b1 = scene.CreateObject("Batsman1", nullptr, "Batsman1").AddComponent<FakeBatsman>();
        b2 = scene.CreateObject("Batsman2", nullptr, "Batsman2").AddComponent<FakeBatsman>();
        b1->striker = true;
        GameObject& k = scene.CreateObject("Keeper", nullptr, "Keeper");
        k.transform.SetPosition({0, 0.5f, 7.6f});
        k.AddComponent<FigureMovement>()->speed = 5;
        animation = k.AddComponent<FakeAnimation>();
        keeper = k.AddComponent<WicketKeeperControl>();
        // All three positions are given for the positive x side; the cases expect the same x with
        // its sign turned for the other side.
        keeper->initialPosition = {0.4f, 0, 7.6f};
        keeper->stumpPos = {1.0f, 0, 6.9f};
        keeper->actualStumpPos = {0.35f, 0, 6.6f};
        scene.Begin();
        scene.Step(FRAME);
    }
    void Steps(float seconds) {
        // Whole frames are stepped until the time is reached, so the scene may run slightly longer
        // than asked, by less than about a frame.
        for (float t = 0; t < seconds; t += FRAME) scene.Step(FRAME);
    }
    Vector3 At() const { return keeper->transform().position(); }

    Scene scene{2};
    FakeBatsman* b1 = nullptr;
    FakeBatsman* b2 = nullptr;
    FakeAnimation* animation = nullptr;
    WicketKeeperControl* keeper = nullptr;
};

TEST_F(KeeperTest, CrouchesOnTheSideOfTheStrikersHandedness) {
    struct Case {
        bool firstIsStriker;
        float strikerScale, expectedX;
    };
    for (const Case c :
         {Case{true, 1, 0.4f}, Case{true, -1, -0.4f}, Case{false, -1, -0.4f}, Case{false, 1, 0.4f}}) {
        b1->striker = c.firstIsStriker;
        b2->striker = !c.firstIsStriker;
        (c.firstIsStriker ? b1 : b2)->scale = c.strikerScale;
        (c.firstIsStriker ? b2 : b1)->scale = -c.strikerScale;
        // The other batsman has the opposite scale by now, so reading handedness from the wrong
        // one would put the keeper at the mirrored x.
        keeper->GoBackToKeeping();
        Steps(1.0f);
        EXPECT_NEAR(At().x, c.expectedX, 1e-4);
        EXPECT_EQ(animation->states.back(), WicketKeeperControl::STATE_SITTING);
    }
}

TEST_F(KeeperTest, AShotToPositiveXSendsHimToTheNegativeSideFacingIt) {
    keeper->StandNextToWicket({5, 0, -3});
    // Checked before any step: the moving state is set by the call itself, and the wicket state
    // comes only after the run.
    EXPECT_EQ(animation->states.back(), WicketKeeperControl::STATE_MOVING);
    Steps(1.0f);
    EXPECT_NEAR(At().x, -1.0f, 1e-4);
    EXPECT_NEAR(At().z, 6.9f, 1e-4);
    EXPECT_EQ(animation->states.back(), WicketKeeperControl::STATE_BY_WICKET);
    // From x = -1 he faces the ball at x = 5 with scale 1; the second shot, at x = -5, mirrors
    // both the spot and the scale.
    EXPECT_FLOAT_EQ(animation->scaleX, 1);

    keeper->StandNextToWicket({-5, 0, -3});
    Steps(1.0f);
    EXPECT_NEAR(At().x, 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(animation->scaleX, -1);
}

TEST_F(KeeperTest, StumpsFromHisOwnSideUnlessItIsADirectHit) {
    keeper->StandNextToWicket({5, 0, -3});
    Steps(1.0f);
    // Emptying the log makes the next check prove that a direct hit plays no state at all, not
    // merely that the last one is unchanged.
    animation->states.clear();
    keeper->Stump(true);
    Steps(0.5f);
    EXPECT_TRUE(animation->states.empty());
    keeper->Stump(false);
    Steps(0.5f);
    // He stood on the negative side, so the 0.35 of actualStumpPos becomes -0.35.
    EXPECT_NEAR(At().x, -0.35f, 1e-4);
    EXPECT_EQ(animation->states.back(), WicketKeeperControl::STATE_STUMPING);
}

TEST_F(KeeperTest, NoCelebrationOnceTheOverIsWon) {
    bool won = true;
    // The lambda captures won by reference, so changing the variable below changes the keeper's
    // next answer.
    keeper->isOverWon = [&] { return won; };
    keeper->Celebration();
    // This also relies on Begin and the first step of SetUp logging no state.
    EXPECT_TRUE(animation->states.empty());
    won = false;
    keeper->Celebration();
    EXPECT_EQ(animation->states.back(), WicketKeeperControl::STATE_CELEBRATING);
}

}  // namespace
