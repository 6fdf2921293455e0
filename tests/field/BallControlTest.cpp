/*
 * Launches the ball in a small stepped scene and checks where it is, how often it bounced and what
 * status it has afterwards. Each test begins the scene before placing the ball, then either
 * launches it with MoveToPos or displaces it by hand. Time passes only through Run, so waits are
 * whole frames.
 */
#include "field/BallControl.h"

#include <gtest/gtest.h>

#include "FieldTestScene.h"

namespace {

TEST(BallFlight, TheDeliveryBouncesTwiceAndReachesTheStrikerAfterOneAndAHalfSeconds) {
    FieldTestScene f;
    f.scene.Begin();
    f.ball->setPos({0, 0.6f, -2.2f});
    const Vector3 striker{0, 0.3f, 1.85f};
    f.ball->MoveToPos(striker, 1.5f, 20, 2, 2);
    // The two waits add up to 1.52 s, just past the 1.5 s flight, so the checks before and after
    // the second one bracket the arrival.
    f.Run(1.4f);
    EXPECT_LT(f.ball->getPos().z, 1.85f - 0.1f) << "not there before its time";
    f.Run(0.12f);
    const Vector3 p = f.ball->getPos();
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.z, 1.85f, 1e-3);
    EXPECT_EQ(f.ball->bounceCount(), 2);
    EXPECT_EQ(f.ball->bouncesLeft, 0);
}

TEST(BallFlight, AFlatLaunchRollsFromTheStart) {
    FieldTestScene f;
    f.scene.Begin();
    f.ball->setPos({0, 0.06f, 0});
    // Half a metre in two seconds, first landing at once: no lift worth the name.
    f.ball->MoveToPos({0.5f, 0.06f, 0}, 2.0f, 1, 1, 1);
    EXPECT_LE(f.ball->vY, 1.0f);
    EXPECT_EQ(f.ball->status, "rolling");
}

TEST(BallFlight, BouncesTheSameWayInEveryDirection) {
    // The next landing time is taken from distances, whatever their sign.
    for (const Vector3 to : {Vector3{6, 0.06f, 6}, Vector3{-6, 0.06f, -6}, Vector3{-6, 0.06f, 6}}) {
        FieldTestScene f;
        f.scene.Begin();
        f.ball->setPos({0, 0.06f, 0});
        f.ball->MoveToPos(to, 2.0f, 30, 3, 3);
        f.Run(2.1f);
        EXPECT_EQ(f.ball->bounceCount(), 3) << to.x << "," << to.z;
        EXPECT_NEAR(f.ball->getPos().x, to.x, 1e-3);
    }
}

TEST(BallFlight, AnEscapedBallComesBackToItsTarget) {
    FieldTestScene f;
    f.scene.Begin();
    f.ball->setPos({0, 0.06f, 0});
    f.ball->currentTarget = {3, 0.06f, 4};
    // currentTarget has to be set before this jump, because that is the point the ball returns to
    // within 0.05 s.
    f.ball->transform().SetPosition({14, 0.06f, 0});
    f.Run(0.05f);
    EXPECT_NEAR(f.ball->getPos().x, 3, 1e-4);
    EXPECT_NEAR(f.ball->getPos().z, 4, 1e-4);
}

}  // namespace
