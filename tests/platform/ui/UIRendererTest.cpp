/*
 * Checks how a UI tree turns into pixels: a test builds elements in a scene, draws the canvas
 * through a UIRenderer into an SDL surface in memory, and reads colours or lit pixels back from
 * it. Scene::Begin comes before the first draw, and stepping the scene is what moves tweens and
 * delivers touches. Draw paints over whatever the surface holds, so a test that compares two
 * frames clears the surface in between. The later tests go further than single pixels: they
 * compare the drawn state, a number summing up a frame, and the areas named as changed against
 * whole frames copied out of the surface.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "UITestScene.h"
#include "platform/render/DrawnState.h"
#include "platform/ui/UIFade.h"
#include "platform/ui/UIRenderer.h"

namespace {

// One way of hiding an image. It is applied to a box that has already been drawn, so the renderer
// has to notice the change rather than just skip an element that was hidden from the start.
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
             // The z scale stays 1; x and y at zero already leave the element no area on screen.
             i.transform().localScale = {0, 0, 1};
         },
         true},
        {"image opacity 0", [](UIImage& i) { i.opacity = 0; }, false},
        {"colour alpha 0", [](UIImage& i) { i.color.a = 0; }, false},
        {"image switched off", [](UIImage& i) { i.SetEnabled(false); }, false},
    };
    for (const Hide& c : cases) {
        UITestScene s;
        // Declared before the UIRenderer so that it is destroyed after it: the SDL renderer handed
        // over in the next line outlives the object using it.
        Offscreen out;
        UIRenderer renderer(out.renderer, nullptr);
        GameObject& group = s.ui.Element(s.root(), "Group", {540, 960}, {0, 0});
        UIImage& box = s.Box(group.transform, "Box", {270, 480}, {200, 100});
        // With the shadow on, a hidden box that still cast its shadow would be caught as well,
        // provided the shadow lights any pixel.
        box.shadow.on = true;
        if (c.withChildren) s.ui.Title(box.transform(), "Label", "HIDDEN", {200, 100});
        s.scene.Begin();
        renderer.Draw(s.canvas);
        // The box alone covers 200 * 100 = 20000 pixels, and 100 are allowed for edges, so more
        // than 19900 must be lit. Without this check a box that failed to draw at all would pass
        // the test below.
        ASSERT_GT(out.LitPixels(), 200 * 100 - 100) << "drawn before it is hidden";
        c.apply(box);
        // Without clearing, the pixels of the first draw would still be lit and be counted as
        // drawn by the hidden element.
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
    // This is the opacity of the rect, which reaches down to the children; the one set on the box
    // below belongs to its image. The test needs both to see them multiplied.
    panel.GetComponent<UIRect>()->opacity = 0.5f;
    UIImage& box = s.Box(panel.transform, "Box", {270, 480}, {200, 100});
    box.opacity = 0.5f;
    s.scene.Begin();
    renderer.Draw(s.canvas);
    // 0.5 * 0.5 * 255 = 63.75, so about 64; the tolerance of 2 leaves room for rounding in the
    // blending. Were only one of the two applied, the value would be near 128.
    EXPECT_NEAR(out.Red({270, 480}), 64, 2) << "a quarter of white over black";
}

TEST(UIRenderer, TreeOrderPutsLaterSiblingsAndChildrenOnTop) {
    UITestScene s;
    Offscreen out;
    UIRenderer renderer(out.renderer, nullptr);
    UIImage& back = s.Box(s.root(), "Back", {270, 480}, {300, 300}, Color{1, 0, 0, 1});
    // The position is relative to the parent: -100 from the centre at 270 puts this box around x =
    // 170, from 145 to 195, clear of Front, which starts at x = 280.
    s.Box(back.transform(), "OnBack", {-100, 0}, {50, 50}, Color{0, 1, 0, 1});
    s.Box(s.root(), "Front", {330, 480}, {100, 100}, Color{0, 1, 0, 1});
    s.scene.Begin();
    renderer.Draw(s.canvas);
    EXPECT_EQ(out.Red({170, 480}), 0) << "a child over its parent";
    EXPECT_EQ(out.Green({170, 480}), 255);
    EXPECT_EQ(out.Green({330, 480}), 255) << "a later sibling over an earlier one";
    // x = 240 lies in Back but in neither green box, so it shows that Back itself was drawn and
    // that the greens above really cover it.
    EXPECT_EQ(out.Red({240, 480}), 255);
}

TEST(UIRenderer, ATweenOnAnElementsTransformMovesItOnScreen) {
    UITestScene s;
    Offscreen out;
    UIRenderer renderer(out.renderer, nullptr);
    UIImage& box = s.Box(s.root(), "Box", {100, 480}, {60, 60});
    s.scene.Begin();
    s.scene.tweens().LocalMove(box.transform(), {440, 480, 0}, 0.5f).SetTarget(&box.gameObject());
    // FRAME_RATE steps of 1 / FRAME_RATE make one second, twice the length of the tween, so it has
    // ended by the time of the draw.
    for (int i = 0; i < FRAME_RATE; ++i) s.Frame();
    renderer.Draw(s.canvas);
    // At its end the box spans x from 410 to 470, well away from its starting place of 70 to 130,
    // so the two points cannot both be lit by one box.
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
    // Turned, the bar spans x 260 to 280 and y 380 to 580. This point, 80 above the centre, is lit
    // only if the bar was turned; the next, 80 to the right, would be lit only if it was not.
    EXPECT_EQ(out.Red({270, 560}), 255);
    EXPECT_EQ(out.Red({350, 480}), 0);
}

TEST(UIRenderer, AStripsWindowClipsItsItems) {
    UITestScene s;
    Offscreen out;
    UIRenderer renderer(out.renderer, nullptr);
    UIScrollStrip& strip = s.ui.Strip(s.root(), "Strip", {200, 100});
    Part<UIRect>(strip)->SetLocalPosition({270, 480});
    // The item is wider than the window: it spans x from 20 to 520, the window from 170 to 370. At
    // x = 400 there would be a lit pixel if nothing clipped it.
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
    // Kept as the measure for the draws below: the same glyphs must light the same number of
    // pixels whatever their colour.
    const int litZero = out.LitPixels();
    EXPECT_GT(litZero, 20);
    score.style.color = Color{1, 0, 0, 1};
    out.Clear();
    renderer.Draw(s.canvas);
    EXPECT_EQ(out.LitPixels(), litZero) << "a new colour gives the same glyphs";
    // Still one entry after the change of colour: a text's colour must not add a second one to the
    // cache.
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
                // The channel the colour lacks must be zero at every pixel, the soft edges of the
                // glyphs included. One green glyph tinted red, or red laid over leftover green,
                // would show up here.
                wrong += (colour.r > 0 ? g : r) > 0 ? 1 : 0;
                // Counts just the strongly lit pixels, above 128, as proof that the text was
                // drawn; without it a blank frame would pass with no wrong pixels.
                right += (colour.r > 0 ? r : g) > 128 ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(right, 20);
    }
    EXPECT_EQ(out.LitPixels(), litZero);
    // Three glyphs light more pixels than one, so a texture still held for the old words would
    // fail the check below.
    score.SetText("100");
    out.Clear();
    renderer.Draw(s.canvas);
    EXPECT_GT(out.LitPixels(), litZero);
    // Hidden long enough, its texture goes back.
    score.gameObject().SetActive(false);
    // No scene step runs here: the draws by themselves must make the renderer let go of a text it
    // no longer meets.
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
    // Fades the rect of the whole panel, not the button, so the button has to follow its parent
    // both in drawing and in taking touches.
    UIFade::Group(s.scene.tweens(), *panel.GetComponent<UIRect>(), 0, 0.3f);
    // Half a second of frames, longer than the fade of 0.3 seconds.
    for (int i = 0; i < FRAME_RATE / 2; ++i) s.Frame();
    renderer.Draw(s.canvas);
    EXPECT_EQ(out.LitPixels(), 0);
    // Right on the centre of the button, where a tap would count a click if the faded panel still
    // took touches.
    s.Tap({270, 480});
    EXPECT_EQ(clicks, 0);
}

TEST(UIRenderer, AFadeEndsWithItsElement) {
    UITestScene s;
    UIImage& box = s.Box(s.root(), "Box", {270, 480}, {60, 60});
    s.scene.Begin();
    UIFade::Image(s.scene.tweens(), box, 0, 1);
    // The fade has a full second to run, so the single frame below is too short for it to end by
    // itself: a count of zero means that it went with its element.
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
        // Changes the plate before the first draw, the same way in both scenes. The cases cover a
        // plate that hides the dim entirely, one that hides part of it and one that hides nothing,
        // since the dim must still be blended wherever the plate lets it show.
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
             // A plate of 400 by 600 centred here spans x 300 to 700 and y 600 to 1200, past the
             // right and upper edges of the 540 by 960 surface.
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
        // Both surfaces live outside the loop below, which builds a fresh scene and renderer for
        // each pass, so the two finished frames remain to be compared. Each is drawn once, on the
        // black its constructor leaves.
        Offscreen shortcut, plain;
        for (const bool spacer : {false, true}) {
            UITestScene s;
            UIRenderer renderer((spacer ? plain : shortcut).renderer, nullptr);
            // Something under the dim to darken.
            s.Box(s.root(), "Under", {200, 300}, {300, 500}, Color{0.9f, 0.5f, 0.1f, 1});
            UIImage& dim = s.Box(s.root(), "Dim", {270, 480}, {540, 960}, Color{0, 0, 0, 0.63f});
            // Of no size, so it adds nothing to the picture, but the plate is then no longer the
            // sibling right after the dim.
            if (spacer) s.ui.Element(s.root(), "Spacer", {0, 0}, {0, 0});
            UIImage& plate = s.Box(s.root(), "Plate", {270, 480}, {400, 600}, Color{0.08f, 0.14f, 0.24f, 1});
            c.change(plate);
            // Holds the setup to the order the test depends on: Under is child 0, the dim child 1,
            // and what follows is the plate or the spacer.
            ASSERT_EQ(&dim.transform(), s.root().children()[1]);
            s.scene.Begin();
            renderer.Draw(s.canvas);
        }
        long different = 0;
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 540; ++x) {
                const Vector2 p{static_cast<float>(x), static_cast<float>(y)};
                // Compares the whole 32-bit pixel with no tolerance, so a difference of one step
                // in any channel counts.
                different += shortcut.At(p) != plain.At(p) ? 1 : 0;
            }
        }
        EXPECT_EQ(different, 0) << c.what;
        // The point (60, 100) is inside Under, which starts at x = 50, and outside the plate in
        // each case. The dim leaves 1 - 0.63 = 0.37 of the red: 0.9 * 255 * 0.37 is about 85.
        // Equal frames alone would not show this, as both could lack the dim.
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
    // Lies wholly within the card, x 220 to 320 against 120 to 420, so which of the two is seen at
    // the centre depends on order alone.
    s.Box(s.root(), "Later", {270, 480}, {100, 100}, Color{0, 1, 0, 1});
    s.scene.Begin();
    renderer.Draw(s.canvas);
    ASSERT_EQ(out.Green({270, 480}), 255) << "in tree order the later box is over the card";
    s.scene.OpenOnTop(popUp);
    out.Clear();
    renderer.Draw(s.canvas);
    EXPECT_EQ(out.Red({270, 480}), 255) << "the screen on top covers what comes after it";
    EXPECT_EQ(out.Green({270, 480}), 0);
    // Closing must restore the drawing order without the tree being rebuilt, so the later box
    // covers the card again.
    s.scene.CloseOnTop(popUp);
    out.Clear();
    renderer.Draw(s.canvas);
    EXPECT_EQ(out.Green({270, 480}), 255) << "closed, it is back in its place";
}

namespace {

// One visible change to the box or the label; each case uses whichever of the two it needs.
struct Change {
    std::string what;
    std::function<void(UIImage& box, UIText& label)> apply;
};

// Starts from a new DrawnState on each call, so the number depends on the canvas as it is now and
// not on what an earlier call added. That lets two results be compared directly.
uint64_t DrawnStateOf(UIRenderer& renderer, UICanvas& canvas) {
    DrawnState state;
    renderer.AddDrawnState(canvas, state);
    return state.value();
}

// Copies the pixels, since the next draw overwrites the surface. The pitch is in bytes, so
// dividing by 4 gives the pixels per row, including any padding at the row's end. The braces hold
// two pointers and so build the vector from a range, not from a list of two values.
std::vector<uint32_t> PixelsOf(const Offscreen& out) {
    const auto* px = static_cast<const uint32_t*>(out.surface->pixels);
    return {px, px + out.surface->h * (out.surface->pitch / 4)};
}

}  // namespace

// A still screen is kept rather than drawn again while its drawn state stays the same: each change a
// player could see must change it, and frames with nothing changed must not.
TEST(UIRenderer, TheDrawnStateChangesWithEveryChangeThatShows) {
    const Change cases[] = {
        {"box moved",
         [](UIImage& b, UIText&) {
             Part<UIRect>(b)->SetLocalPosition({280, 480});
         }},
        {"box recoloured",
         [](UIImage& b, UIText&) {
             b.color = {0.2f, 0.9f, 0.3f, 1};
         }},
        {"box faded", [](UIImage& b, UIText&) { b.opacity = 0.5f; }},
        {"box hidden", [](UIImage& b, UIText&) { b.gameObject().SetActive(false); }},
        {"parent faded",
         [](UIImage& b, UIText&) {
             b.transform().parent()->gameObject().GetComponent<UIRect>()->opacity = 0.4f;
         }},
        {"box grown",
         [](UIImage& b, UIText&) {
             b.transform().localScale = {1.5f, 1.5f, 1};
         }},
        {"corners rounded", [](UIImage& b, UIText&) { b.cornerRadius = 30; }},
        {"light shadow on",
         [](UIImage& b, UIText&) {
             // The surface is cleared to black, where a dark shadow would not show, and the case
             // must alter pixels to pass; hence the light colour.
             b.shadow.on = true;
             b.shadow.color = {1, 1, 1, 0.8f};
         }},
        {"words changed", [](UIImage&, UIText& l) { l.text = "OTHER"; }},
        {"text recoloured",
         [](UIImage&, UIText& l) {
             l.style.color = {1, 0, 0, 1};
         }},
        {"text larger", [](UIImage&, UIText& l) { l.style.fontSize = 40; }},
        {"text faded", [](UIImage&, UIText& l) { l.opacity = 0.3f; }},
        {"text outlined",
         [](UIImage&, UIText& l) {
             l.style.outline = {0, 0, 0, 1};
         }},
        {"text shadow turned", [](UIImage&, UIText& l) { l.style.shadow = !l.style.shadow; }},
        {"box turned",
         [](UIImage& b, UIText&) {
             b.transform().localEulerAngles = {0, 0, 20};
         }},
    };
    for (const Change& c : cases) {
        UITestScene s;
        Offscreen out;
        UIRenderer renderer(out.renderer, nullptr);
        GameObject& group = s.ui.Element(s.root(), "Group", {540, 960}, {0, 0});
        UIImage& box = s.Box(group.transform, "Box", {270, 480}, {200, 100}, {0.3f, 0.4f, 0.9f, 1});
        UIText& label = s.ui.Title(group.transform, "Label", "SHOWN", {300, 60});
        // Placed at y = 700, clear of the box, which spans y 430 to 530, so that neither hides a
        // change made to the other.
        Part<UIRect>(label)->SetLocalPosition({270, 700});
        s.scene.Begin();
        s.Frame();
        renderer.Draw(s.canvas);
        // Taken after the draw, not before: a text's place depends on its rendered block, which is
        // known once it has been drawn.
        const uint64_t before = DrawnStateOf(renderer, s.canvas);
        const std::vector<uint32_t> pixels = PixelsOf(out);
        // Frames that change nothing keep both.
        s.Frame();
        s.Frame();
        out.Clear();
        renderer.Draw(s.canvas);
        // Also makes sure that the number can be trusted as a baseline: if it drifted by itself
        // from frame to frame, the check for a difference at the end would pass without the change
        // being noticed.
        EXPECT_EQ(DrawnStateOf(renderer, s.canvas), before) << c.what << ": nothing changed";
        EXPECT_TRUE(PixelsOf(out) == pixels) << c.what << ": nothing changed, yet drawn otherwise";

        c.apply(box, label);
        s.Frame();
        out.Clear();
        renderer.Draw(s.canvas);
        // Guards the case itself: a change that altered no pixel would say nothing about whether
        // the drawn state follows what is seen.
        EXPECT_FALSE(PixelsOf(out) == pixels) << c.what << ": the case must show";
        EXPECT_NE(DrawnStateOf(renderer, s.canvas), before) << c.what;
    }
}

namespace {

// A frame drawn again only in the areas the renderer names, over the frame before it.
void DrawInAreas(UIRenderer& renderer, UICanvas& canvas, Offscreen& out, const DrawnParts::Areas& areas) {
    // Each area is blacked out and then drawn anew, so where two areas overlap the second pass
    // does not blend see-through elements over themselves.
    for (int i = 0; i < areas.count; ++i) {
        const ScreenRect& r = areas.rects[i];
        const int left = static_cast<int>(std::floor(r.x));
        // Screen rects count y up from the bottom and SDL counts down from the top, so the upper
        // edge becomes 960 - top. Rounding goes outwards to take in pixels partly covered: a rect
        // from y = 775 to 874.5 starts at row floor(85.5) = 85 and ends at 960 - 775 = 185, giving
        // a height of 100.
        const int top = static_cast<int>(std::floor(960 - r.top()));
        const SDL_Rect clip{left, top, static_cast<int>(std::ceil(r.right())) - left,
                            static_cast<int>(std::ceil(960 - r.y)) - top};
        SDL_RenderSetClipRect(out.renderer, &clip);
        SDL_SetRenderDrawBlendMode(out.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(out.renderer, 0, 0, 0, 255);
        // A fill keeps to the clip rect, while SDL_RenderClear ignores it and would wipe the rest
        // of the kept frame. The null rect means the whole target, here cut down to the area.
        SDL_RenderFillRect(out.renderer, nullptr);
        SDL_SetRenderDrawBlendMode(out.renderer, SDL_BLENDMODE_BLEND);
        // Goes through the whole canvas, with the clip keeping the result inside the area. Draw
        // must therefore respect a clip already set, even where it clips a strip's children
        // itself.
        renderer.Draw(canvas);
    }
    // Lifts the clip, which would otherwise still cut off whatever is drawn to this surface next.
    SDL_RenderSetClipRect(out.renderer, nullptr);
}

// A screen of the kind that stands still but for a few things: a ticker's outlined line scrolling in
// its strip, a bobbing trophy, a see-through dim over all of it and a panel with a soft shadow across
// the strip's edge, a label elsewhere.
struct StillScreen {
    // Owns the elements that the pointers below refer to, so they hold for as long as this struct
    // does and the scene keeps those elements.
    UITestScene s;
    UIImage* strip = nullptr;
    UIText* line = nullptr;
    UIImage* trophy = nullptr;
    UIImage* panel = nullptr;
    UIText* label = nullptr;

    StillScreen() {
        strip = &s.Box(s.root(), "Strip", {270, 80}, {540, 40}, {0.1f, 0.1f, 0.2f, 1});
        // The line is 900 wide in a strip of 540 by 40, so clipping keeps its scrolling, and the
        // area it changes, within the strip.
        Part<UIRect>(*strip)->clipChildren = true;
        line = &s.ui.Title(strip->transform(), "Line", "NEWS ALONG THE FOOT OF THE SCREEN", {900, 40});
        line->style.outline = {0, 0, 0, 1};
        line->style.fontSize = 26;
        trophy = &s.Box(s.root(), "Trophy", {270, 820}, {90, 90}, {0.9f, 0.7f, 0.2f, 1});
        trophy->cornerRadius = 20;
        // Spans y 60 to 180 over a strip from 60 to 100, and comes later in the tree: when the
        // line scrolls, part of the panel and its shadow has to be drawn again on top of it.
        panel = &s.Box(s.root(), "Panel", {200, 120}, {260, 120}, {0.2f, 0.5f, 0.9f, 1});
        panel->cornerRadius = 16;
        panel->shadow.on = true;
        label = &s.ui.Title(s.root(), "Label", "STANDS STILL", {300, 60});
        Part<UIRect>(*label)->SetLocalPosition({270, 500});
        label->style.shadow = true;
        // Added last, so it lies over everything else. A changed area not blacked out before it is
        // redrawn would be dimmed twice.
        UIImage& dim = s.Box(s.root(), "Dim", {270, 480}, {540, 960}, {0, 0, 0, 0.4f});
        dim.raycastTarget = false;
        s.scene.Begin();
        s.Frame();
    }
};

// A change to a still screen and how the renderer is expected to answer it. Zero areas means that
// it knows nothing has changed, which is not the same as -1, where it cannot tell what has.
struct AreaCase {
    std::string what;
    std::function<void(StillScreen&)> apply;
    // How many areas the change is drawn in; -1: the whole frame is drawn.
    int areas;
};

}  // namespace

// Where only a few things on a still screen change, the renderer names the areas they change, and
// the frame drawn again in those areas alone over the one before is, pixel for pixel, the frame drawn
// whole; a change that may show anywhere names none.
TEST(UIRenderer, AFrameDrawnInTheChangedAreasIsTheWholeFrame) {
    const AreaCase cases[] = {
        {"nothing", [](StillScreen&) {}, 0},
        {"the ticker scrolls",
         [](StillScreen& t) {
             Part<UIRect>(*t.line)->SetLocalPosition({-37.5f, 0});
         },
         1},
        {"the ticker scrolls and the trophy bobs",
         [](StillScreen& t) {
             // Positions with fractions put edges between pixels, which tests the outward rounding
             // of the areas.
             Part<UIRect>(*t.line)->SetLocalPosition({-80.25f, 0});
             // The trophy, around y = 820, is far from the strip at the foot of the screen, so the
             // two changes are expected as separate areas and not as one large one.
             Part<UIRect>(*t.trophy)->SetLocalPosition({270, 829.5f});
         },
         2},
        {"the trophy grows",
         [](StillScreen& t) {
             t.trophy->transform().localScale = {1.13f, 1.13f, 1};
         },
         1},
        {"the panel's shadow darkens",
         [](StillScreen& t) {
             t.panel->shadow.color = {0, 0, 0, 0.8f};
         },
         1},
        {"the label moves",
         [](StillScreen& t) {
             Part<UIRect>(*t.label)->SetLocalPosition({280, 505});
         },
         1},
        {"the label's words change", [](StillScreen& t) { t.label->text = "MOVES ON"; }, -1},
        {"the strip moves, what it clips with it",
         [](StillScreen& t) {
             Part<UIRect>(*t.strip)->SetLocalPosition({270, 90});
         },
         1},
        {"the trophy goes", [](StillScreen& t) { t.trophy->gameObject().SetActive(false); }, -1},
    };
    for (const AreaCase& c : cases) {
        StillScreen t;
        Offscreen kept;
        Offscreen whole;
        UIRenderer keptUi(kept.renderer, nullptr);
        UIRenderer wholeUi(whole.renderer, nullptr);
        // Texts are placed by their rendered blocks: known once drawn.
        DrawnState first;
        for (int i = 0; i < 2; ++i) {
            // Begun anew on each pass, so that after the loop it holds the state of the second
            // frame alone, taken when the texts had already been drawn once.
            first = DrawnState{};
            keptUi.AddDrawnState(t.s.canvas, first);
            kept.Clear();
            keptUi.Draw(t.s.canvas);
            // Drawn as often: a tint drawn two frames running is kept as a texture of its own.
            whole.Clear();
            wholeUi.Draw(t.s.canvas);
            t.s.Frame();
        }
        c.apply(t);
        t.s.Frame();
        DrawnState next;
        // Has to come before ChangedAreas, which sets the state added here against the one added
        // for the frame before. The second renderer is just drawn with and is not asked for
        // either.
        keptUi.AddDrawnState(t.s.canvas, next);
        DrawnParts::Areas areas;
        const bool known = keptUi.ChangedAreas(areas);
        if (c.areas < 0) {
            EXPECT_FALSE(known) << c.what << ": may show anywhere";
            continue;
        }
        ASSERT_TRUE(known) << c.what;
        EXPECT_EQ(areas.count, c.areas) << c.what;
        // The number must stay the same exactly when no area is expected: a still frame may not
        // alter it, and a change drawn in areas must.
        EXPECT_EQ(next.value() == first.value(), c.areas == 0) << c.what;
        // The surface is deliberately not cleared here, as it still holds the frame before the
        // change. With no areas nothing is drawn, and that old frame must already equal the whole
        // one.
        DrawInAreas(keptUi, t.s.canvas, kept, areas);
        whole.Clear();
        wholeUi.Draw(t.s.canvas);
        const std::vector<uint32_t> a = PixelsOf(kept);
        const std::vector<uint32_t> b = PixelsOf(whole);
        int differ = 0;
        // Any difference counts, however small. A named area that is too tight leaves old pixels
        // at its edge, and they show up here.
        for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i] ? 1 : 0;
        EXPECT_EQ(differ, 0) << c.what << ": pixels differ from the whole frame's";
    }
}
