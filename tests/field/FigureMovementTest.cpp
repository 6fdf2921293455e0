/*
 * Checks timed moves of two batsmen and of a plain figure: how long a move takes, where it ends
 * and whether its completion call fires. MoveTo fixes the duration from the speed at that moment,
 * and stepping the scene carries the move out. A later MoveTo, StopNow or MoveToDefault discards
 * the completion still waiting. The batsmen share one speed, so setting it through either changes
 * both, while the plain figure ignores SetSpeed.
 */
#include <gtest/gtest.h>

#include "field/BatsmanMovement.h"
#include "field/FigureMovement.h"
#include "platform/runtime/Scene.h"

namespace {

constexpr float FRAME = 1.0f / 60;

void StepSeconds(Scene& scene, float seconds) {
    for (float t = 0; t < seconds; t += FRAME) scene.Step(FRAME);
}

class RunnersTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& a = scene.CreateObject("Batsman1");
        // The place held when the scene begins is the one MoveToDefault later brings him back to.
        a.transform.SetPosition({0, 0.12f, 6});
        first = a.AddComponent<BatsmanMovement>();
        auto& b = scene.CreateObject("Batsman2");
        b.transform.SetPosition({0, 0.12f, -6});
        second = b.AddComponent<BatsmanMovement>();
        first->maxSpeed = second->maxSpeed = 4;
        scene.Begin();
        scene.Step(FRAME);
    }
    Scene scene{3};
    BatsmanMovement* first = nullptr;
    BatsmanMovement* second = nullptr;
};

TEST_F(RunnersTest, BothRunnersShareOneSpeed) {
    EXPECT_FLOAT_EQ(first->GetSpeed(), 2.0f);
    first->SetSpeed(3.5f);
    EXPECT_FLOAT_EQ(second->GetSpeed(), 3.5f);
    second->ResetSpeed();
    EXPECT_FLOAT_EQ(first->GetSpeed(), 2.0f);
}

TEST_F(RunnersTest, TheMaximumCapsOnlyFromAtOrAboveIt) {
    struct Case {
        float start, asked, expected;
    };
    // The cap depends on the speed before the call, not on the one asked for. With a maximum of 4,
    // going from 3 to 5 is accepted, but from 4 or 5 any higher request ends at 4.
    for (const Case c :
         {Case{3.0f, 5.0f, 5.0f}, Case{4.0f, 5.0f, 4.0f}, Case{5.0f, 6.0f, 4.0f}, Case{2.0f, 2.5f, 2.5f}}) {
        // The speed carries over between cases. Without the reset, the start of 5 would follow a
        // speed of 4 and be held at 4.
        first->ResetSpeed();
        first->SetSpeed(c.start);  // from the base, below the maximum: taken as asked
        first->SetSpeed(c.asked);
        EXPECT_FLOAT_EQ(first->GetSpeed(), c.expected) << c.start << " then " << c.asked;
    }
}

TEST_F(RunnersTest, AMoveTakesDistanceOverSpeedAtTheCall) {
    int arrived = 0;
    first->MoveTo({0, 5, 2}, [&] { ++arrived; });  // 4 units at 2 per second
    // At 3.9 the whole distance would take just over 1 s, so not having arrived after 1.9 s shows
    // that the original 2 s still hold.
    first->SetSpeed(3.9f);                         // a running move keeps its duration
    StepSeconds(scene, 1.9f);
    EXPECT_EQ(arrived, 0);
    StepSeconds(scene, 0.2f);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(first->transform().position().z, 2, 1e-4);
    EXPECT_FLOAT_EQ(first->transform().position().y, BatsmanMovement::RUN_HEIGHT);
}

TEST_F(RunnersTest, ARetargetedMoveNeverCallsTheFirstCompletion) {
    int firstCalls = 0;
    int secondCalls = 0;
    first->MoveTo({0, 0, 4}, [&] { ++firstCalls; });
    // The first move covers 2 units at speed 2 and would end after 1 s, so it is replaced halfway
    // through.
    StepSeconds(scene, 0.5f);
    first->MoveTo({0, 0, 5}, [&] { ++secondCalls; });
    StepSeconds(scene, 3);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 1);
}

TEST_F(RunnersTest, StopAndHomeDropThePendingCompletion) {
    int calls = 0;
    first->MoveTo({0, 0, 2}, [&] { ++calls; });
    StepSeconds(scene, 0.5f);
    first->StopNow();
    const Vector3 stoppedAt = first->transform().position();
    // The stopped move had 1.5 s left, so this wait would reveal a completion that was still
    // pending.
    StepSeconds(scene, 3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(first->transform().position(), stoppedAt);

    first->SetSpeed(3);
    first->MoveTo({0, 0, 2}, [&] { ++calls; });
    // Replaces the running move and also resets the shared speed, from 3 back to the base of 2.
    first->MoveToDefault();
    EXPECT_FLOAT_EQ(first->GetSpeed(), 2.0f);
    StepSeconds(scene, 3);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(first->transform().position().z, 6, 1e-4);
}

TEST(FigureMovementTest, StandsAtHalfItsHeightAndIgnoresSpeedChanges) {
    Scene scene{1};
    auto& o = scene.CreateObject("Fielder");
    // A height scale of 1.8 puts the figure's centre at 0.9, and the y of 3 in the target below is
    // ignored.
    o.transform.localScale = {1, 1.8f, 1};
    auto* mover = o.AddComponent<FigureMovement>();
    mover->speed = 4;
    scene.Begin();
    scene.Step(FRAME);
    mover->SetSpeed(9);
    EXPECT_FLOAT_EQ(mover->GetSpeed(), 4);
    int calls = 0;
    mover->MoveTo({4, 3, 0}, [&] { ++calls; });
    // Four units at speed 4 take 1 s, so the move has just ended.
    StepSeconds(scene, 1.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(o.transform.position().x, 4, 1e-4);
    EXPECT_NEAR(o.transform.position().y, 0.9f, 1e-4);
}

}  // namespace
