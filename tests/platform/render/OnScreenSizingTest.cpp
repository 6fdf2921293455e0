#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/ScreenSizeFloor.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextOnScreen.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

namespace {

// A scene with the match camera's pitch view (540 x 960, looking down the pitch from 6.3 up).
struct PitchView {
    Scene scene{7};
    Camera* camera = nullptr;
    PitchView() {
        GameObject& o = scene.CreateObject("Main Camera", nullptr, "MainCamera");
        camera = o.AddComponent<Camera>();
        o.transform.SetPosition({0, 6.3f, -0.38f});
        o.transform.localEulerAngles = {85, 0, 0};
    }
    void Frame() { scene.Step(1.0f / 60); }
};

struct AnchorCase {
    const char* name;
    float x;  // world x of the text on the pitch's middle line
    TextMesh::Anchor expected;
};

// A word near the left or right edge is aligned to stay whole; in the middle it is centred.
TEST(TextOnScreen, AlignsAWordThatWouldRunOffAnEdge) {
    const AnchorCase cases[] = {
        {"middle", 0.0f, TextMesh::Anchor::MiddleCenter},
        {"near the left edge", -1.8f, TextMesh::Anchor::MiddleLeft},
        {"near the right edge", 1.8f, TextMesh::Anchor::MiddleRight},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        PitchView v;
        GameObject& o = v.scene.CreateObject("Sign");
        o.transform.SetPosition({c.x, 0.1f, 0});
        auto* text = o.AddComponent<TextMesh>();
        text->text = "PERFECT!";
        text->characterSize = 0.18f;
        o.AddComponent<TextOnScreen>();
        v.Frame();
        EXPECT_EQ(text->anchor, c.expected);
    }
}

// Far from the camera a picture is drawn at least its floor's height; close by it keeps its own scale.
TEST(ScreenSizeFloor, GrowsAFarPictureToItsFloorAndLeavesANearOneAlone) {
    PitchView v;
    GameObject& near = v.scene.CreateObject("Near");
    near.transform.SetPosition({0, 0, 0});
    near.transform.localScale = {0.35f, 0.35f, 0.35f};
    auto* nearFloor = near.AddComponent<ScreenSizeFloor>();
    nearFloor->worldHeight = 1.8f;
    nearFloor->minScreenFraction = 0.05f;
    GameObject& far = v.scene.CreateObject("Far");
    far.transform.SetPosition({0, -40, 0});
    far.transform.localScale = {0.35f, 0.35f, 0.35f};
    auto* farFloor = far.AddComponent<ScreenSizeFloor>();
    farFloor->worldHeight = 1.8f;
    farFloor->minScreenFraction = 0.05f;
    v.Frame();
    EXPECT_FLOAT_EQ(near.transform.localScale.y, 0.35f) << "already taller than 48 px";
    EXPECT_GT(nearFloor->ScreenHeight(), 48.0f);
    EXPECT_GT(far.transform.localScale.y, 0.35f);
    EXPECT_NEAR(farFloor->ScreenHeight(), 48.0f, 0.5f);
    // Back within reach, it returns to its own size.
    far.transform.SetPosition({0, 0, 0});
    v.Frame();
    EXPECT_FLOAT_EQ(far.transform.localScale.y, 0.35f);
}

}  // namespace

// A picture that follows its parent's scale keeps its floor at the parent's scale of 1 and shows the
// parent's own growing and shrinking on top of it; one that does not makes up for the parent's scale.
TEST(ScreenSizeFloor, FollowingItsParentShowsTheParentsScaleOnTopOfTheFloor) {
    for (const bool follow : {true, false}) {
        SCOPED_TRACE(follow ? "following" : "not following");
        PitchView v;
        GameObject& parent = v.scene.CreateObject("Pickup");
        parent.transform.SetPosition({0, -40, 0});
        GameObject& picture = v.scene.CreateObject("Picture", &parent.transform);
        auto* floor = picture.AddComponent<ScreenSizeFloor>();
        floor->worldHeight = 0.2f;
        floor->minScreenFraction = 0.025f;
        floor->followParentScale = follow;
        v.Frame();
        EXPECT_NEAR(floor->ScreenHeight(), 24.0f, 0.1f);
        // Half-way through a pop.
        parent.transform.localScale = {0.5f, 0.5f, 0.5f};
        v.Frame();
        EXPECT_NEAR(floor->ScreenHeight(), follow ? 12.0f : 24.0f, 0.1f);
    }
}
