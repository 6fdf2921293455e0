#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "RenderHarness.h"
#include "platform/render/CameraProjection.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr float DEG = std::numbers::pi_v<float> / 180.0f;

struct ViewCase {
    const char* name;
    Vector3 position;
    float pitchDegrees;  // rotation about x only
    Vector3 ball;
};

// The expected pixel by hand: a camera pitched down by a about x has forward (0, -sin a, cos a), up
// (0, cos a, sin a) and right (1, 0, 0); a point at camera-space (x, y, z) lands at
// (W/2 + f x / z, H/2 + f y / z) with f = (H/2) / tan(fov/2), y up from the bottom.
Vector2 ByHand(const ViewCase& c, float fovDegrees, float w, float h) {
    const float a = c.pitchDegrees * DEG;
    const Vector3 d = c.ball - c.position;
    const float z = d.y * -std::sin(a) + d.z * std::cos(a);
    const float y = d.y * std::cos(a) + d.z * std::sin(a);
    const float x = d.x;
    const float f = (h / 2) / std::tan(fovDegrees / 2 * DEG);
    return {w / 2 + f * x / z, h / 2 + f * y / z};
}

const ViewCase VIEWS[] = {
    {"pitch view, ball at the striker's stumps", {0, 6.3f, -0.38f}, 85, {0, 0.1f, 1.85f}},
    {"pitch view, ball wide of the bowler's end", {0, 6.3f, -0.38f}, 85, {-1.2f, 0.05f, -2.0f}},
    {"score view, ball far out", {0, 6.16f, 6.85f}, 0, {2.0f, 4.0f, 20.0f}},
    {"score view, ball straight ahead", {0, 6.16f, 6.85f}, 0, {0, 6.16f, 16.85f}},
};

}  // namespace

TEST(Projection, ABallLandsOnThePixelTheCameraMathsGivesInBothFixedViews) {
    for (const ViewCase& c : VIEWS) {
        SCOPED_TRACE(c.name);
        OffscreenWorld world(c.position, {c.pitchDegrees, 0, 0});
        world.art.Solid("Ball", 9, 9, 0xffffffffu, 100);
        GameObject& ball = world.scene.CreateObject("Ball");
        ball.transform.localPosition = c.ball;
        // A ball of a tenth of a unit: large enough to see, small enough to pin its centre.
        ball.transform.localScale = {1.1f, 1.1f, 1.1f};
        ball.AddComponent<SpriteRenderer>()->sprite = "Ball";
        world.Draw();

        const Vector2 expected = ByHand(c, world.camera->fieldOfView, OffscreenWorld::W, OffscreenWorld::H);
        float cx = 0, cy = 0;
        ASSERT_TRUE(world.CentreOfDrawn(cx, cy)) << "the ball is on screen";
        EXPECT_NEAR(cx, expected.x, 1.0f);
        EXPECT_NEAR(cy, expected.y, 1.0f);
        const Vector3 s = world.camera->WorldToScreen(c.ball);
        EXPECT_NEAR(s.x, expected.x, 0.01f);
        EXPECT_NEAR(s.y, expected.y, 0.01f);
    }
}

TEST(Projection, ScreenToWorldUndoesWorldToScreen) {
    const Vector3 points[] = {{0, 0, 0}, {3, 0.5f, -7}, {-10, 0, 10}, {0.01f, 2, 1.85f}};
    const Vector3 poses[][2] = {
        {{0, 6.3f, -0.38f}, {85, 0, 0}}, {{0, 6.16f, 6.85f}, {0, 0, 0}}, {{4, 19, -3}, {85, 20, 5}}};
    for (const auto& pose : poses) {
        CameraProjection view;
        view.position = pose[0];
        view.rotation = Quaternion::Euler(pose[1]);
        view.screen = {540, 960};
        for (const Vector3& p : points) {
            const Vector3 s = view.WorldToScreen(p);
            if (s.z <= view.nearClip) continue;
            const Vector3 back = view.ScreenToWorld(s);
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
            EXPECT_NEAR(back.z, p.z, 1e-3f);
        }
    }
}

TEST(Projection, HalfAngleIsHalfTheVerticalFieldOfView) {
    Scene scene;
    Camera* cam = scene.CreateObject("Main Camera", nullptr, "MainCamera").AddComponent<Camera>();
    cam->fieldOfView = 60;
    EXPECT_FLOAT_EQ(cam->HalfAngle(), 30);
    // At the half angle above the forward axis, a point sits on the top edge of the screen.
    const Vector3 top = cam->WorldToScreen({0, std::tan(30 * DEG) * 10, 10});
    EXPECT_NEAR(top.y, scene.screenSize().y, 1e-3f);
}

TEST(Projection, TheMainCameraIsTheActiveOneTaggedMainCamera) {
    Scene scene;
    EXPECT_EQ(Camera::Main(scene), nullptr);
    scene.CreateObject("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), nullptr) << "an untagged camera is not the main one";
    GameObject& tagged = scene.CreateObject("Main Camera", nullptr, "MainCamera");
    Camera* main = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(scene), main);
    tagged.SetActive(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
}
