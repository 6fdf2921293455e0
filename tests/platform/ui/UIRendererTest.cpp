#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UITestScene.h"
#include "platform/ui/UIFade.h"
#include "platform/ui/UIRenderer.h"

namespace {

struct Hide {
    std::string what;
    std::function<void(UIImage&)> apply;
    // Hides the element with everything under it (else only the image itself, and the case has no child).
    bool withChildren;
};

}  // namespace

TEST(UIRenderer, AHiddenOrFadedElementDrawsNothing) {
    const Hide cases[] = {
        {"inactive", [](UIImage& i) { i.gameObject().SetActive(false); }, true},
        {"parent inactive", [](UIImage& i) { i.transform().parent()->gameObject().SetActive(false); }, true},
        {"element opacity 0", [](UIImage& i) { Part<UIRect>(i)->opacity = 0; }, true},
        {"parent opacity 0",
         [](UIImage& i) { i.transform().parent()->gameObject().GetComponent<UIRect>()->opacity = 0; }, true},
        {"scale 0",
         [](UIImage& i) {
             i.transform().localScale = {0, 0, 1};
         },
         true},
        {"image opacity 0", [](UIImage& i) { i.opacity = 0; }, false},
        {"colour alpha 0", [](UIImage& i) { i.color.a = 0; }, false},
        {"image switched off", [](UIImage& i) { i.SetEnabled(false); }, false},
    };
    for (const Hide& c : cases) {
        UITestScene s;
        Offscreen out;
        UIRenderer renderer(out.renderer, nullptr);
        GameObject& group = s.ui.Element(s.root(), "Group", {540, 960}, {0, 0});
        UIImage& box = s.Box(group.transform, "Box", {270, 480}, {200, 100});
        box.shadow.on = true;
        if (c.withChildren) s.ui.Title(box.transform(), "Label", "HIDDEN", {200, 100});
        s.scene.Begin();
        renderer.Draw(s.canvas);
        ASSERT_GT(out.LitPixels(), 200 * 100 - 100) << "drawn before it is hidden";
        c.apply(box);
        out.Clear();
        renderer.Draw(s.canvas);
        EXPECT_EQ(out.LitPixels(), 0) << c.what;
    }
}

TEST(UIRenderer, AParentsOpacityMultipliesItsChildren) {
    UITestScene s;
    Offscreen out;
    UIRenderer renderer(out.renderer, nullptr);
    GameObject& panel = s.ui.Element(s.root(), "Panel", {540, 960}, {0, 0});
    panel.GetComponent<UIRect>()->opacity = 0.5f;
    UIImage& box = s.Box(panel.transform, "Box", {270, 480}, {200, 100});
    box.opacity = 0.5f;
    s.scene.Begin();
    renderer.Draw(s.canvas);
    EXPECT_NEAR(out.Red({270, 480}), 64, 2) << "a quarter of white over black";
}

TEST(UIRenderer, TreeOrderPutsLaterSiblingsAndChildrenOnTop) {
    UITestScene s;
    Offscreen out;
    UIRenderer renderer(out.renderer, nullptr);
    UIImage& back = s.Box(s.root(), "Back", {270, 480}, {300, 300}, Color{1, 0, 0, 1});
    s.Box(back.transform(), "OnBack", {-100, 0}, {50, 50}, Color{0, 1, 0, 1});
    s.Box(s.root(), "Front", {330, 480}, {100, 100}, Color{0, 1, 0, 1});
    s.scene.Begin();
    renderer.Draw(s.canvas);
    EXPECT_EQ(out.Red({170, 480}), 0) << "a child over its parent";
    EXPECT_EQ(out.Green({170, 480}), 255);
    EXPECT_EQ(out.Green({330, 480}), 255) << "a later sibling over an earlier one";
    EXPECT_EQ(out.Red({240, 480}), 255);
}

TEST(UIRenderer, ATweenOnAnElementsTransformMovesItOnScreen) {
    UITestScene s;
    Offscreen out;
    UIRenderer renderer(out.renderer, nullptr);
    UIImage& box = s.Box(s.root(), "Box", {100, 480}, {60, 60});
    s.scene.Begin();
    s.scene.tweens().LocalMove(box.transform(), {440, 480, 0}, 0.5f).SetTarget(&box.gameObject());
    for (int i = 0; i < FRAME_RATE; ++i) s.Frame();
    renderer.Draw(s.canvas);
    EXPECT_EQ(out.Red({100, 480}), 0) << "gone from where it was";
    EXPECT_EQ(out.Red({440, 480}), 255) << "drawn where the tween took it";
}

TEST(UIRenderer, ARotatedElementIsDrawnTurned) {
    UITestScene s;
    Offscreen out;
    UIRenderer renderer(out.renderer, nullptr);
    UIImage& bar = s.Box(s.root(), "Bar", {270, 480}, {200, 20});
    bar.transform().localEulerAngles.z = 90;
    s.scene.Begin();
    renderer.Draw(s.canvas);
    EXPECT_EQ(out.Red({270, 560}), 255);
    EXPECT_EQ(out.Red({350, 480}), 0);
}

TEST(UIRenderer, AStripsWindowClipsItsItems) {
    UITestScene s;
    Offscreen out;
    UIRenderer renderer(out.renderer, nullptr);
    UIScrollStrip& strip = s.ui.Strip(s.root(), "Strip", {200, 100});
    Part<UIRect>(strip)->SetLocalPosition({270, 480});
    s.Box(*strip.content, "Wide", {0, 0}, {500, 50});
    s.scene.Begin();
    renderer.Draw(s.canvas);
    EXPECT_EQ(out.Red({270, 480}), 255);
    EXPECT_EQ(out.Red({400, 480}), 0) << "outside the window";
}

TEST(UIRenderer, TextsAreRenderedOnceWhileTheyStayTheSame) {
    UITestScene s;
    Offscreen out;
    UIRenderer renderer(out.renderer, nullptr);
    UIText& score = s.ui.Title(s.root(), "Score", "0", {200, 60});
    Part<UIRect>(score)->SetLocalPosition({270, 480});
    score.style.color = Color{0, 1, 0, 1};
    s.scene.Begin();
    renderer.Draw(s.canvas);
    const int litZero = out.LitPixels();
    EXPECT_GT(litZero, 20);
    score.style.color = Color{1, 0, 0, 1};
    out.Clear();
    renderer.Draw(s.canvas);
    EXPECT_EQ(out.LitPixels(), litZero) << "a new colour gives the same glyphs";
    EXPECT_EQ(renderer.cachedTextCount(), 1);
    // Drawn in the new colour, not the old one's glyphs tinted again: red, then green, then red.
    for (const Color colour : {Color{0, 1, 0, 1}, Color{1, 0, 0, 1}}) {
        score.style.color = colour;
        out.Clear();
        renderer.Draw(s.canvas);
        int wrong = 0;
        int right = 0;
        for (float y = 0; y < 960; ++y) {
            for (float x = 0; x < 540; ++x) {
                const int r = out.Red({x, y});
                const int g = out.Green({x, y});
                wrong += (colour.r > 0 ? g : r) > 0 ? 1 : 0;
                right += (colour.r > 0 ? r : g) > 128 ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(right, 20);
    }
    EXPECT_EQ(out.LitPixels(), litZero);
    score.SetText("100");
    out.Clear();
    renderer.Draw(s.canvas);
    EXPECT_GT(out.LitPixels(), litZero);
    // Hidden long enough, its texture goes back.
    score.gameObject().SetActive(false);
    for (int i = 0; i < 200; ++i) renderer.Draw(s.canvas);
    EXPECT_EQ(renderer.cachedTextCount(), 0);
}

TEST(UIRenderer, AFadedOutPanelStopsDrawingAndTakingTouches) {
    UITestScene s;
    Offscreen out;
    UIRenderer renderer(out.renderer, nullptr);
    GameObject& panel = s.ui.Element(s.root(), "Panel", {540, 960}, {0, 0});
    int clicks = 0;
    s.Button(panel.transform, "Play", {270, 480}, {200, 80}, clicks);
    s.scene.Begin();
    UIFade::Group(s.scene.tweens(), *panel.GetComponent<UIRect>(), 0, 0.3f);
    for (int i = 0; i < FRAME_RATE / 2; ++i) s.Frame();
    renderer.Draw(s.canvas);
    EXPECT_EQ(out.LitPixels(), 0);
    s.Tap({270, 480});
    EXPECT_EQ(clicks, 0);
}

TEST(UIRenderer, AFadeEndsWithItsElement) {
    UITestScene s;
    UIImage& box = s.Box(s.root(), "Box", {270, 480}, {60, 60});
    s.scene.Begin();
    UIFade::Image(s.scene.tweens(), box, 0, 1);
    s.scene.Destroy(box.gameObject());
    s.Frame();
    EXPECT_EQ(s.scene.tweens().ActiveCount(), 0);
    for (int i = 0; i < FRAME_RATE; ++i) s.Frame();  // nothing writes to the destroyed image
}

// A dim behind a panel skips blending where the panel's opaque plate, drawn next, covers it: the
// frame must be the one drawn without that shortcut (here, with an empty element between the two).
TEST(UIRenderer, ADimUnderAnOpaquePanelDrawsTheSameFrameAsWithoutTheShortcut) {
    struct Case {
        std::string what;
        std::function<void(UIImage&)> change;
    } cases[] = {
        {"opaque plate", [](UIImage&) {}},
        {"rounded plate with a shadow",
         [](UIImage& p) {
             p.cornerRadius = 28;
             p.shadow = SoftShadow{true, {0, -8}, 18, Color{0, 0, 0, 0.45f}};
         }},
        {"plate reaching past the screen",
         [](UIImage& p) {
             Part<UIRect>(p)->SetLocalPosition({500, 900});
         }},
        {"see-through plate", [](UIImage& p) { p.color.a = 0.9f; }},
        {"plate faded by its rect", [](UIImage& p) { Part<UIRect>(p)->opacity = 0.8f; }},
        {"plate switched off", [](UIImage& p) { p.gameObject().SetActive(false); }},
        {"plate image disabled", [](UIImage& p) { p.SetEnabled(false); }},
        {"turned plate",
         [](UIImage& p) {
             p.transform().localEulerAngles = {0, 0, 20};
         }},
    };
    for (const Case& c : cases) {
        Offscreen shortcut, plain;
        for (const bool spacer : {false, true}) {
            UITestScene s;
            UIRenderer renderer((spacer ? plain : shortcut).renderer, nullptr);
            // Something under the dim to darken.
            s.Box(s.root(), "Under", {200, 300}, {300, 500}, Color{0.9f, 0.5f, 0.1f, 1});
            UIImage& dim = s.Box(s.root(), "Dim", {270, 480}, {540, 960}, Color{0, 0, 0, 0.63f});
            if (spacer) s.ui.Element(s.root(), "Spacer", {0, 0}, {0, 0});
            UIImage& plate = s.Box(s.root(), "Plate", {270, 480}, {400, 600}, Color{0.08f, 0.14f, 0.24f, 1});
            c.change(plate);
            ASSERT_EQ(&dim.transform(), s.root().children()[1]);
            s.scene.Begin();
            renderer.Draw(s.canvas);
        }
        long different = 0;
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 540; ++x) {
                const Vector2 p{static_cast<float>(x), static_cast<float>(y)};
                different += shortcut.At(p) != plain.At(p) ? 1 : 0;
            }
        }
        EXPECT_EQ(different, 0) << c.what;
        EXPECT_NEAR(shortcut.Red({60, 100}), 0.9 * 255 * 0.37, 3)
            << c.what << ": the box beside the plate is dimmed";
    }
}

TEST(UIRenderer, AScreenOnTopIsDrawnOverLaterSiblingsUntilItCloses) {
    UITestScene s;
    Offscreen out;
    UIRenderer renderer(out.renderer, nullptr);
    GameObject& popUp = s.ui.Element(s.root(), "PopUp", {540, 960}, {0, 0});
    s.Box(popUp.transform, "Card", {270, 480}, {300, 300}, Color{1, 0, 0, 1});
    s.Box(s.root(), "Later", {270, 480}, {100, 100}, Color{0, 1, 0, 1});
    s.scene.Begin();
    renderer.Draw(s.canvas);
    ASSERT_EQ(out.Green({270, 480}), 255) << "in tree order the later box is over the card";
    s.scene.OpenOnTop(popUp);
    out.Clear();
    renderer.Draw(s.canvas);
    EXPECT_EQ(out.Red({270, 480}), 255) << "the screen on top covers what comes after it";
    EXPECT_EQ(out.Green({270, 480}), 0);
    s.scene.CloseOnTop(popUp);
    out.Clear();
    renderer.Draw(s.canvas);
    EXPECT_EQ(out.Green({270, 480}), 255) << "closed, it is back in its place";
}
