/*
 * Checks how a rect's place, size and opacity follow from its own values and its surroundings: as
 * fractions of the screen, through the parent's pivot and scale, and as a product of opacities
 * down the tree.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"

TEST(UIRect, FractionPlacementFollowsAResizedScreen) {
    UITestScene s;
    UIImage& button = s.Box(s.root(), "Store", {}, {60, 60});
    UIRect& rect = *Part<UIRect>(button);
    rect.PlaceByFraction(0.9f, 0.25f);
    UIRect& bar = *Part<UIRect>(s.Box(s.root(), "Bar", {}, {}));
    bar.SetSizeByFraction(1, 0.08f);
    UIRect& fixed = *Part<UIRect>(s.Box(s.root(), "Fixed", {40, 40}, {10, 10}));
    s.scene.Begin();
    s.Frame();
    EXPECT_FLOAT_EQ(rect.ScreenPosition().x, 0.9f * 540);
    EXPECT_FLOAT_EQ(rect.ScreenPosition().y, 0.25f * 960);

    // Nudged by a tween, then the window is resized: the fraction holds and the nudge stays.
    button.transform().localPosition.x += 5;
    // The fraction part of x goes from 486 to 972 and the 5 added above must survive, giving 977.
    // Writing the fraction straight over localPosition would lose it.
    s.scene.SetScreenSize({1080, 1920});
    s.Frame();
    EXPECT_FLOAT_EQ(rect.ScreenPosition().x, 0.9f * 1080 + 5);
    EXPECT_FLOAT_EQ(rect.ScreenPosition().y, 0.25f * 1920);
    EXPECT_FLOAT_EQ(bar.size.x, 1080);
    EXPECT_FLOAT_EQ(bar.size.y, 0.08f * 1920);
    EXPECT_FLOAT_EQ(fixed.ScreenPosition().x, 40) << "pixel-placed elements stay put";
}

// The panel's scale doubles the child's (10, -10) to (20, -20), measured from the panel's pivot at
// (270, 480). The child's own pivot is (0, 0), so the resulting (290, 460) is the lower left
// corner of its bounds.
TEST(UIRect, ChildrenArePlacedFromTheirParentsPivotWithItsScale) {
    UITestScene s;
    GameObject& panel = s.ui.Element(s.root(), "Panel", {300, 300});
    panel.GetComponent<UIRect>()->SetLocalPosition({270, 480});
    panel.transform.localScale = {2, 2, 1};
    GameObject& child = s.ui.Element(panel.transform, "Child", {20, 10}, {0, 0});
    child.GetComponent<UIRect>()->SetLocalPosition({10, -10});
    const ScreenRect bounds = child.GetComponent<UIRect>()->ScreenBounds();
    EXPECT_FLOAT_EQ(bounds.x, 290);
    EXPECT_FLOAT_EQ(bounds.y, 460);
    EXPECT_FLOAT_EQ(bounds.width, 40);
    EXPECT_FLOAT_EQ(bounds.height, 20);
}

// 0.5 for the panel times 0.5 for the row; the cell's own opacity is left as made.
TEST(UIRect, OpacityMultipliesDownTheTree) {
    UITestScene s;
    GameObject& panel = s.ui.Element(s.root(), "Panel", {300, 300});
    GameObject& row = s.ui.Element(panel.transform, "Row", {300, 50});
    GameObject& cell = s.ui.Element(row.transform, "Cell", {50, 50});
    panel.GetComponent<UIRect>()->opacity = 0.5f;
    row.GetComponent<UIRect>()->opacity = 0.5f;
    EXPECT_FLOAT_EQ(cell.GetComponent<UIRect>()->EffectiveOpacity(), 0.25f);
}
