/*
 * Checks where the camera goes while it follows the ball, and which completion call fires when one
 * zoom replaces another. The fixture sets the start position before the scene begins, and the ball
 * it follows is the one from FieldTestScene.
 */
#include "field/CameraScript.h"

#include <gtest/gtest.h>

#include "FieldTestScene.h"
#include "field/CameraMovement.h"

namespace {

class CameraScene : public ::testing::Test {
protected:
    FieldTestScene f;
    CameraScript* cam = nullptr;
    void SetUp() override {
        GameObject& o = f.scene.CreateObject("Main Camera", nullptr, "MainCamera");
        o.AddComponent<CameraMovement>();
        cam = o.AddComponent<CameraScript>();
        cam->initialPosition = {0, 7, -1};
        o.transform.SetPosition(cam->initialPosition);
        f.scene.Begin();
        f.scene.Step(1.0f / FRAME_RATE);
    }
};

TEST_F(CameraScene, FollowingJumpsToTheFollowPoint) {
    f.ball->setPos({8, 0, -6});
    cam->StartFollowing();
    cam->maxY = 12;
    f.scene.Step(1.0f / FRAME_RATE);
    const Vector3 p = cam->GetPosition();
    // The ball is 10 from the centre, below maxY: (4, 8/6 + 12 + 7, -3 - 1).
    EXPECT_NEAR(p.x, 4, 1e-4);
    EXPECT_NEAR(p.y, 8.0f / 6 + 12 + 7, 1e-4);
    EXPECT_NEAR(p.z, -4, 1e-4);
}

TEST_F(CameraScene, ItStaysPutWhenTheViewWouldLeaveTheField) {
    f.ball->setPos({1, 0, 1});
    cam->StartFollowing();
    cam->maxY = 40;  // a view this high is wider than the field
    const Vector3 before = cam->GetPosition();
    f.scene.Step(1.0f / FRAME_RATE);
    // Compared exactly, because a refused view must leave the camera untouched instead of moving
    // it part of the way.
    EXPECT_EQ(cam->GetPosition(), before);
}

TEST_F(CameraScene, OnlyTheLastZoomsCompletionCallFires) {
    int score = 0;
    cam->StartZoomingToPitch();
    // Started before any frame has run for the pitch zoom, so it takes over at once and its state
    // and end position must be the ones left after six seconds.
    cam->StartZoomingToScore([&] { ++score; });
    f.Run(6.0f);
    EXPECT_EQ(score, 1);
    EXPECT_EQ(cam->state, "zoomToScore");
    EXPECT_NEAR(cam->GetPosition().z, CameraScript::SCORE_POSITION.z, 1e-3);
}

}  // namespace
