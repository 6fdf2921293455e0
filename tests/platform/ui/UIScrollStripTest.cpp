/*
 * Plays touches into a strip of five items, stepping one frame per touch event, and reads back the
 * content offset, the centred item and the click and move counts. An offset of 0 centres the first
 * item and each further item adds -SPACING, so the last one rests at -480. Tests that care about
 * the moment of release call Down, MoveTo and Up themselves; the others go through Drag.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "platform/ui/UIScrollStrip.h"

namespace {

constexpr float SPACING = 120;

// A strip across the middle of the screen with five team pictures, the first one centred.
struct StripScene : UITestScene {
    UIScrollStrip& strip = ui.Strip(root(), "Strip", {540, 200});
    int itemClicks = 0;
    int moves = 0;

    StripScene() {
        Part<UIRect>(strip)->SetLocalPosition({270, 480});
        for (int i = 0; i < 5; ++i) {
            UIButton& item = ui.Button(*strip.content, "Team", "T", {100, 100});
            item.onClick = [this] { ++itemClicks; };
        }
        strip.ArrangeItems(SPACING);
        strip.onDrag = [this] { ++moves; };
        scene.Begin();
    }
    // A drag made of small moves, one a frame.
    void Drag(float fromX, float toX, int frames) {
        // Move i lands i / frames of the way along, so the last move is already at toX and the
        // release adds no travel of its own.
        Down({fromX, 480});
        for (int i = 1; i <= frames; ++i) MoveTo({fromX + (toX - fromX) * i / frames, 480});
        Up({toX, 480});
    }
};

}  // namespace

TEST(UIScrollStrip, ADragMovesTheContentByTheDragAndDoesNotClick) {
    StripScene s;
    s.Down({270, 480});
    for (int i = 1; i <= 20; ++i) s.MoveTo({270.0f - 5 * i, 480});
    EXPECT_NEAR(s.strip.contentOffset(), -100, 0.01f);
    s.Up({170, 480});
    EXPECT_EQ(s.itemClicks, 0) << "the press on the picture became a drag";
    EXPECT_GT(s.moves, 0);
    // With the content at -100 the first picture is centred at 170 and the second at 170 + 120 =
    // 290, which is where this tap lands.
    s.Tap({270 - 100 + SPACING, 480});
    EXPECT_EQ(s.itemClicks, 1) << "a tap without moving still clicks";
}

TEST(UIScrollStrip, TheOffsetStopsWhereTheEndItemsReachTheCentre) {
    StripScene s;
    s.Drag(100, 500, 10);  // towards the right, past the first item
    EXPECT_FLOAT_EQ(s.strip.contentOffset(), 0);
    s.strip.SetContentOffset(-10000);
    // Five items have four gaps between them, so -10000 is held at -480.
    EXPECT_FLOAT_EQ(s.strip.contentOffset(), -4 * SPACING);
    EXPECT_EQ(s.strip.CenteredItem(), s.strip.content->children().back());
}

TEST(UIScrollStrip, AFlingCarriesOnAfterTheTouchAndSnapsToAnItem) {
    StripScene s;
    s.strip.snap = true;
    s.Drag(400, 300, 4);  // a quick flick to the left
    const float atRelease = s.strip.contentOffset();
    for (int i = 0; i < 3 * FRAME_RATE; ++i) s.Frame();
    EXPECT_LT(s.strip.contentOffset(), atRelease - 10) << "the fling carried it further";
    EXPECT_FALSE(s.strip.moving());
    const float resting = -s.strip.contentOffset() / SPACING;
    EXPECT_NEAR(resting, std::round(resting), 1e-3f) << "an item rests in the centre";
}

TEST(UIScrollStrip, AHeldStillTouchDoesNotFling) {
    StripScene s;
    s.Down({400, 480});
    for (int i = 1; i <= 4; ++i) s.MoveTo({400 - 25.0f * i, 480});
    // These frames report the same position again, so the speed of the earlier drag, 25 a frame,
    // has died away by the release.
    for (int i = 0; i < 20; ++i) s.MoveTo({300, 480});  // stop, then let go
    s.Up({300, 480});
    const float atRelease = s.strip.contentOffset();
    for (int i = 0; i < FRAME_RATE; ++i) s.Frame();
    EXPECT_NEAR(s.strip.contentOffset(), atRelease, 0.5f);
}

TEST(UIScrollStrip, MovesOnRealTimeWhileTheGameStandsStill) {
    StripScene s;
    s.strip.snap = true;
    s.scene.time().timeScale = 0;
    s.strip.SetContentOffset(-170);
    // At -170 the second item is 50 from the centre and the third 70, so the second is chosen and
    // the glide ends at -120.
    s.strip.CenterOn(*s.strip.CenteredItem(), true);
    for (int i = 0; i < FRAME_RATE; ++i) s.Frame();
    EXPECT_NEAR(s.strip.contentOffset(), -SPACING, 0.01f);
}
