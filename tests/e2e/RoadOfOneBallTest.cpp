#include <gtest/gtest.h>

#include "core/GST.h"
#include "field/BallControl.h"
#include "field/Batsman.h"
#include "field/Bowl.h"
#include "field/CameraScript.h"
#include "levels/LevelGenerator.h"
#include "platform/runtime/Scene.h"
#include "scene/SceneAssembly.h"

namespace {

// The built-in player starts the over; the bowler runs in and the striker plays the delivery.
TEST(RoadOfOneBall, TheFirstDeliveryIsBowledAndStruck) {
    Scene scene(3);
    SceneOptions o;
    o.autoplay = true;
    AssembleScene(scene, o);
    auto* cam = scene.FindWithTag("MainCamera")->GetComponent<CameraScript>();
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(Bowl::instance, nullptr);
    double released = -1, struck = -1;
    for (int i = 0; i < 60 * 30 && struck < 0; ++i) {
        scene.Step(1.0f / FRAME_RATE);
        if (released < 0 && LevelGenerator::instance->currentBall == 1) released = scene.time().time;
        if (released >= 0 && cam->state == "follow") struck = scene.time().time;
    }
    ASSERT_GE(released, 0) << "the bowler never released the ball";
    ASSERT_GE(struck, 0) << "the striker never played the shot";
    // The delivery takes 1.5 s to reach the striker.
    EXPECT_NEAR(struck - released, 1.5, 0.1);
    EXPECT_EQ(GST::instance->CurrentState(), GST::GAME_PLAY);
    EXPECT_TRUE(Bowl::instance->ball->IsShown());
}

}  // namespace
