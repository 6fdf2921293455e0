/*
 * Draws small scenes offscreen and checks the resulting pixels: where sprites, shadows and text
 * land, what covers what, and what must draw nothing. Tests set up a scene, call Draw, then read
 * the captured frame, often after changing one property and drawing again. Draw overwrites that
 * frame, so a test comparing two pictures copies the first. Expected places come from the camera's
 * own projection, and the last test compares the renderer's reported rectangle with the pixels
 * found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RenderHarness.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/WorldRenderer.h"

namespace {

// Opaque ARGB values. At returns the whole pixel, alpha included, so the comparisons below expect
// an alpha of ff as well.
constexpr uint32_t RED = 0xffff0000u;
constexpr uint32_t BLUE = 0xff0000ffu;
constexpr uint32_t GREEN = 0xff00ff00u;

// Looking straight down the z axis at a figure 5 units ahead.
struct FigureWorld : OffscreenWorld {
    // Refers to an object created in the base's scene. Bases are built before members, so the
    // scene exists when the constructor's initialiser list creates the figure.
    GameObject& figure;
    SpriteRenderer* sprite;

    FigureWorld() : OffscreenWorld({0, 0, -5}, {0, 0, 0}), figure(scene.CreateObject("Figure")) {
        // Left half red, right half blue, standing on its bottom middle.
        Picture& p = art.Solid("Teams/sheetIN1/Batsman_Front", 40, 80, RED, 100, 0.5f, 0.0f);
        // Pixels are stored row by row, 40 to a row, so columns 20 to 39 are the right half. Two
        // colours make a mirrored figure differ from a plain one.
        for (int y = 0; y < 80; ++y) {
            for (int x = 20; x < 40; ++x) p.pixels[y * 40 + x] = BLUE;
        }
        // At 100 pixels per unit the picture is 0.4 wide and 0.8 high. With the pivot at its
        // bottom middle it covers x from 0.1 to 0.5 and y from -0.4 to 0.4.
        figure.transform.localPosition = {0.3f, -0.4f, 0};
        sprite = figure.AddComponent<SpriteRenderer>();
        sprite->sprite = "Teams/sheetIN1/Batsman_Front";
    }
};

}  // namespace

TEST(SpriteDrawing, ANegativeXScaleMirrorsTheFigureAboutItsPivot) {
    FigureWorld w;
    // The pivot on a pixel boundary (50 px right of the centre), so the mirror image is exact.
    const CameraProjection view = w.camera->Projection();
    // Projection multiplies x by the focal length and divides by the depth of 5, so this x comes
    // out at exactly 50 pixels.
    w.figure.transform.localPosition = {50.0f * 5.0f / view.FocalLength(), -0.4f, 0};
    w.Draw();
    // A copy, since the next Draw replaces the frame.
    const Picture plain = w.frame;
    w.figure.transform.localScale = {-1, 1, 1};
    w.Draw();
    const Picture mirrored = w.frame;

    // Rounded rather than cut off, so a float result just under 320 still gives 320.
    const int pivotX =
        static_cast<int>(std::lround(w.camera->WorldToScreen(w.figure.transform.position()).x));
    ASSERT_EQ(pivotX, OffscreenWorld::W / 2 + 50);
    // The software rasteriser may round an edge either way: the pixel at each side edge is not compared.
    const float edge = 0.2f * view.FocalLength() / 5.0f;
    long compared = 0;
    for (int y = 0; y < OffscreenWorld::H; ++y) {
        for (int dx = 1; dx < 60; ++dx) {
            // Skips columns whose centre, dx - 0.5, lies within a pixel of the figure's side,
            // where rounding decides the colour.
            if (std::fabs(static_cast<float>(dx) - 0.5f - edge) < 1.0f) continue;
            const size_t row = static_cast<size_t>(y) * OffscreenWorld::W;
            // The pivot lies between two pixels, so the mirror partner of pivotX - dx is pivotX +
            // dx - 1. For dx = 1 those are columns 319 and 320.
            const uint32_t a = plain.pixels[row + pivotX - dx];
            const uint32_t b = mirrored.pixels[row + pivotX + dx - 1];
            EXPECT_EQ(a & 0xffffff, b & 0xffffff) << "row " << y << ", " << dx << " px from the pivot";
            if ((a & 0xffffff) != (OffscreenWorld::SKY & 0xffffff)) ++compared;
        }
    }
    // Two empty frames would also match each other, so enough of the compared pixels must belong
    // to the figure.
    EXPECT_GT(compared, 1000) << "the figure was drawn";
    // Plainly: red is left of the pivot before, right of it after.
    const int y = static_cast<int>(w.camera->WorldToScreen({0, 0, 0}).y);
    // At reads w.frame, so the saved picture is put back there before asking for its pixels.
    w.frame = plain;
    EXPECT_EQ(w.At(pivotX - 10, y), RED);
    w.frame = mirrored;
    EXPECT_EQ(w.At(pivotX + 10, y), RED);
    EXPECT_EQ(w.At(pivotX - 10, y), BLUE);
}

TEST(SpriteDrawing, AHiddenOrInvisibleSpriteDrawsNothing) {
    // Each entry hides the figure in one way, applied after a first draw that proves it was
    // visible.
    const std::pair<const char*, std::function<void(FigureWorld&)>> cases[] = {
        {"not visible", [](FigureWorld& w) { w.sprite->visible = false; }},
        {"zero opacity", [](FigureWorld& w) { w.sprite->color.a = 0; }},
        {"component disabled", [](FigureWorld& w) { w.sprite->SetEnabled(false); }},
        {"object inactive", [](FigureWorld& w) { w.figure.SetActive(false); }},
        {"parent inactive",
         [](FigureWorld& w) {
             GameObject& parent = w.scene.CreateObject("Team");
             // The figure's own active flag stays set; being under an inactive parent has to be
             // enough.
             w.figure.transform.SetParent(&parent.transform);
             parent.SetActive(false);
         }},
        {"behind the camera",
         [](FigureWorld& w) {
             // The camera stands at z = -5 and looks towards positive z, so this is one unit
             // behind it.
             w.figure.transform.localPosition = {0, 0, -6};
         }},
        {"unknown picture, no placeholder", [](FigureWorld& w) { w.sprite->sprite = "Teams/none"; }},
        {"zero scale",
         [](FigureWorld& w) {
             w.figure.transform.localScale = {0, 1, 1};
         }},
    };
    for (const auto& [name, hide] : cases) {
        SCOPED_TRACE(name);
        FigureWorld w;
        // With the shadow on, an empty frame proves that hiding a sprite takes its shadow away
        // too.
        w.sprite->shadow = true;
        w.Draw();
        ASSERT_GT(w.DrawnCount(), 0) << "drawn before";
        hide(w);
        w.Draw();
        EXPECT_EQ(w.DrawnCount(), 0);
    }
}

TEST(SpriteDrawing, TheOffPictureShowsWhileOff) {
    FigureWorld w;
    // Same size and pivot as the figure's own picture, so one sample point falls inside both.
    w.art.Solid("Stumps_Off", 40, 80, GREEN, 100, 0.5f, 0.0f);
    w.sprite->offSprite = "Stumps_Off";
    w.sprite->off = true;
    w.Draw();
    // Half-way up the figure and on its pivot line, where red meets blue. That is why the second
    // check asks only for a colour other than green.
    const Vector3 s = w.camera->WorldToScreen({0.3f, 0, 0});
    EXPECT_EQ(w.At(static_cast<int>(s.x), static_cast<int>(s.y)), GREEN);
    w.sprite->off = false;
    w.Draw();
    EXPECT_NE(w.At(static_cast<int>(s.x), static_cast<int>(s.y)), GREEN);
}

TEST(SpriteDrawing, TheNearerSpriteCoversTheFartherAndTheBiasBreaksCloseCalls) {
    OffscreenWorld w({0, 0, -5}, {0, 0, 0});
    w.art.Solid("Red", 50, 50, RED);
    w.art.Solid("Blue", 50, 50, BLUE);
    GameObject& near = w.scene.CreateObject("Near");
    // The depths are 4.8 here and 5 for the other sprite, a gap of 0.2.
    near.transform.localPosition = {0, 0, -0.2f};
    SpriteRenderer* nearSprite = near.AddComponent<SpriteRenderer>();
    nearSprite->sprite = "Red";
    // Created after the near one, so only depth can put it behind.
    GameObject& far = w.scene.CreateObject("Far");
    far.transform.localPosition = {0, 0, 0};
    SpriteRenderer* farSprite = far.AddComponent<SpriteRenderer>();
    farSprite->sprite = "Blue";
    w.Draw();
    EXPECT_EQ(w.At(OffscreenWorld::W / 2, OffscreenWorld::H / 2), RED);
    // A bias of 0.5 outweighs the 0.2 gap in depth, so the farther sprite now comes out on top.
    farSprite->sortBias = 0.5f;
    w.Draw();
    EXPECT_EQ(w.At(OffscreenWorld::W / 2, OffscreenWorld::H / 2), BLUE);
}

TEST(SpriteDrawing, AMissingPictureFallsBackToItsPlaceholderRectangle) {
    FigureWorld w;
    w.sprite->sprite = "Teams/none";
    // Size in world units. The point sampled below, 0.2 above the figure's position, falls inside
    // the rectangle.
    w.sprite->fallbackSize = {0.2f, 0.5f};
    // The placeholder takes its colour from the sprite, so this has to match GREEN exactly.
    w.sprite->color = {0, 1, 0, 1};
    w.Draw();
    const Vector3 s = w.camera->WorldToScreen({0.3f, -0.2f, 0});
    EXPECT_EQ(w.At(static_cast<int>(s.x), static_cast<int>(s.y)), GREEN);
}

TEST(SpriteDrawing, AShadowDarkensTheGroundUnderTheFigureOnly) {
    // From above, looking down at a figure standing at the origin.
    OffscreenWorld w({0, 5, 0}, {90, 0, 0});
    GameObject& figure = w.scene.CreateObject("Figure");
    figure.transform.localPosition = {1, 0, 0};
    SpriteRenderer* s = figure.AddComponent<SpriteRenderer>();
    // No such picture exists and no fallback size is set, so any darkening comes from the shadow
    // alone.
    s->sprite = "Teams/none";
    s->shadow = true;
    // A width of 0.6 centred on x = 1 ends at 1.3, which leaves the second sample at 1.5 well
    // outside.
    s->shadowSize = {0.6f, 0.3f};
    s->shadowOpacity = 0.5f;
    w.Draw();
    const Vector3 under = w.camera->WorldToScreen({1, 0, 0});
    const uint32_t centre = w.At(static_cast<int>(under.x), static_cast<int>(under.y));
    // Asks for darker than the sky but not for an exact shade, so the shadow's softness can change
    // without breaking the test.
    EXPECT_LT(Blue(centre), Blue(OffscreenWorld::SKY)) << "darker under the figure";
    const Vector3 beside = w.camera->WorldToScreen({1.5f, 0, 0});
    EXPECT_TRUE(w.IsSky(w.At(static_cast<int>(beside.x), static_cast<int>(beside.y))))
        << "nothing past its rim";
}

TEST(SpriteDrawing, TextStandsAtItsAnchor) {
    OffscreenWorld w({0, 0, -5}, {0, 0, 0});
    GameObject& sign = w.scene.CreateObject("Wide");
    TextMesh* t = sign.AddComponent<TextMesh>();
    t->text = "WIDE";
    t->characterSize = 0.5f;
    t->anchor = TextMesh::Anchor::LowerLeft;
    // The text needs a font from the system, so the test is skipped where this one is absent
    // instead of failing.
    if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
        GTEST_SKIP() << "no font on this machine";
    w.Draw();
    ASSERT_GT(w.DrawnCount(), 0) << "the text was drawn";
    // Everything drawn lies above and to the right of the anchor, the screen centre.
    for (int y = 0; y < OffscreenWorld::H; ++y) {
        for (int x = 0; x < OffscreenWorld::W; ++x) {
            if (w.IsSky(w.At(x, y))) continue;
            // One pixel of slack on either axis for rounding: the lowest column allowed is 269 and
            // the lowest row 479.
            ASSERT_GE(x, OffscreenWorld::W / 2 - 1);
            ASSERT_GE(y, OffscreenWorld::H / 2 - 1);
        }
    }
    t->visible = false;
    w.Draw();
    EXPECT_EQ(w.DrawnCount(), 0);
}

TEST(SpriteDrawing, AFigureAtANonNumberPlaceIsSkippedAndTheRestStillDrawn) {
    FigureWorld w;
    GameObject& lost = w.scene.CreateObject("Lost");
    // A NaN compares false with every number, so one that reaches a depth sort can upset the order
    // of the other sprites too.
    lost.transform.localPosition = {std::nanf(""), 0, 0};
    lost.AddComponent<SpriteRenderer>()->sprite = "Teams/sheetIN1/Batsman_Front";
    for (int i = 0; i < 20; ++i) {
        GameObject& o = w.scene.CreateObject("Crowd");
        // Spreads the crowd from x = -1 to 0.9 over three depths, giving the renderer a real order
        // to work out around the bad one.
        o.transform.localPosition = {static_cast<float>(i) * 0.1f - 1, 0.5f, static_cast<float>(i % 3)};
        o.AddComponent<SpriteRenderer>()->sprite = "Teams/sheetIN1/Batsman_Front";
    }
    w.Draw();
    // The first figure and 20 in the crowd make 21. Counting is surer than looking at pixels here,
    // since the sprites overlap.
    EXPECT_EQ(w.window.world()->lastStats().drawn, 21) << "the figure and the crowd, not the lost one";
}

// An untinted figure is copied in one piece rather than drawn as two textured triangles (quicker on
// the software renderer); tinted, reaching past the screen or not, it must land on the same pixels.
TEST(SpriteDrawing, AnUntintedFigureCoversThePixelsATintedOneDoes) {
    struct Case {
        std::string what;
        Vector3 position;
        Vector3 scale;
    } cases[] = {
        {"in the middle", {0.3f, -0.4f, 0}, {1, 1, 1}},
        {"mirrored", {-0.7f, -0.2f, 0}, {-1, 1, 1}},
        {"near the camera, past the screen's edge", {0.2f, -0.5f, -4.2f}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        std::vector<bool> drawn[2];
        // Both runs start from a new world, so the tint is the only thing that differs between
        // them.
        for (int tinted = 0; tinted < 2; ++tinted) {
            FigureWorld w;
            w.figure.transform.localPosition = c.position;
            w.figure.transform.localScale = c.scale;
            // A tint too slight to see still sends it down the textured-triangle path.
            if (tinted == 1) w.sprite->color = Color{0.99f, 0.99f, 0.99f, 1};
            w.Draw();
            // Keeps just whether a pixel was drawn, because the tint shifts the colours slightly
            // and only the shapes are compared.
            for (uint32_t p : w.frame.pixels) drawn[tinted].push_back(!w.IsSky(p));
        }
        long figure = 0, apart = 0;
        // The tinted drawing serves as the reference for size, and a pixel present in just one of
        // the two counts as apart.
        for (size_t i = 0; i < drawn[0].size(); ++i) {
            figure += drawn[1][i] ? 1 : 0;
            apart += drawn[0][i] != drawn[1][i] ? 1 : 0;
        }
        EXPECT_GT(figure, 2000) << c.what << ": the figure was drawn";
        // Either may round an edge the other way: no more than a line of pixels round the outline.
        EXPECT_LT(apart, figure / 20) << c.what;
    }
}

// Where the renderer says it drew a sprite is where its pixels landed: a picture facing the screen,
// one standing up and one lying on the ground seen from above. Nothing is kept unless asked for.
TEST(SpriteDrawing, TheKeptRectangleOfASpriteIsWhereItsPixelsLanded) {
    struct Case {
        const char* name;
        Vector3 cameraAt, cameraTurn;
        SpriteRenderer::Facing facing;
    };
    const Case cases[] = {
        {"facing the screen", {0, 0, -5}, {0, 0, 0}, SpriteRenderer::Facing::Billboard},
        {"standing up", {0, 0, -5}, {0, 0, 0}, SpriteRenderer::Facing::Upright},
        {"lying on the ground", {0, 5, 0}, {90, 0, 0}, SpriteRenderer::Facing::Flat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OffscreenWorld w(c.cameraAt, c.cameraTurn);
        // Wider than high, so a rectangle with its sides swapped would not match.
        w.art.Solid("Red", 60, 40, RED);
        GameObject& o = w.scene.CreateObject("Mark");
        o.transform.localPosition = {0.4f, 0, 0.3f};
        auto* s = o.AddComponent<SpriteRenderer>();
        s->sprite = "Red";
        s->facing = c.facing;
        w.Draw();
        // Checked after a draw that did show the sprite, so the list is empty because keeping is
        // off and not because nothing was drawn.
        EXPECT_TRUE(w.window.world()->drawn().empty());
        w.window.world()->KeepDrawn(true);
        w.Draw();
        ASSERT_EQ(w.window.world()->drawn().size(), 1u);
        const WorldRenderer::Drawn& d = w.window.world()->drawn().front();
        EXPECT_EQ(d.sprite, s);
        // The bounds start inside out, so the first drawn pixel sets all four. If none is found,
        // right stays at -1 and the check after the loops stops the case.
        int left = OffscreenWorld::W, right = -1, top = OffscreenWorld::H, bottom = -1;
        for (int y = 0; y < OffscreenWorld::H; ++y) {
            for (int x = 0; x < OffscreenWorld::W; ++x) {
                // Reads the frame directly instead of through At, because the kept rectangle also
                // measures y down from the top.
                if (w.IsSky(w.frame.pixels[static_cast<size_t>(y) * OffscreenWorld::W + x])) continue;
                left = std::min(left, x);
                // One past the last drawn column, to match x + w of the rectangle; bottom is taken
                // the same way.
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
        ASSERT_GE(right, 0) << "drawn";
        EXPECT_NEAR(d.rect.x, left, 1.0f);
        EXPECT_NEAR(d.rect.y, top, 1.0f);
        EXPECT_NEAR(d.rect.x + d.rect.w, right, 1.0f);
        EXPECT_NEAR(d.rect.y + d.rect.h, bottom, 1.0f);
    }
}
