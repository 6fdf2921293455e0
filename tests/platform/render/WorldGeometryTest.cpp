/*
 * Checks the geometry behind the world's picture: clipping, ground shapes, trails, the sky, and
 * the reuse of ground between frames. The clipper tests call it directly and compare it with a
 * separately worked projection. The drawing tests render a small offscreen world and read its
 * pixels, some of them found by projecting world points through the same camera. Rows of such a
 * frame are counted upwards, as the camera's screen coordinates are. The last test draws two equal
 * worlds side by side, one keeping its ground and one not, and demands the same pixels after every
 * change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AllocationCounter.h"
#include "RenderHarness.h"
#include "platform/render/GroundRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/ViewClipper.h"
#include "platform/render/WorldRenderer.h"
#include "platform/runtime/Random.h"

namespace {

// The center is given in the ground plane, so its second number is world z, and the half extent
// serves for both sides.
GroundRenderer::Patch Square(float cx, float cz, float half, Color c) {
    GroundRenderer::Patch p;
    p.center = {cx, cz};
    p.size = {half, half};
    p.color = c;
    return p;
}

}  // namespace

TEST(ViewClipper, KeepsWhatIsInFrontAndCutsWhatCrossesTheNearPlane) {
    CameraProjection view;
    view.nearClip = 0.1f;
    const ViewClipper clipper(view);
    ClipVertex out[ViewClipper::MAX_OUT];
    const ClipVertex inFront[3] = {{{0, 0, 5}}, {{1, 0, 5}}, {{0, 1, 5}}};
    EXPECT_EQ(clipper.Clip(inFront, 3, out), 3);
    const ClipVertex behind[3] = {{{0, 0, -5}}, {{1, 0, -5}}, {{0, 1, -1}}};
    EXPECT_EQ(clipper.Clip(behind, 3, out), 0);
    // One corner behind the eye: the cut leaves a quad, every corner on or past the near plane, with
    // its colour interpolated along the cut edges.
    const ClipVertex crossing[3] = {{{0, -0.01f, 2}, 0, 0, 1, 1, 1, 1},
                                    {{0.01f, -0.01f, 2}, 0, 0, 1, 1, 1, 1},
                                    {{0, -0.01f, -2}, 0, 0, 0, 0, 0, 0}};
    // Two corners stay and the two edges to the third are cut, which makes four. Depth runs from 2
    // to -2 along them, so the near plane at 0.1 is met after 1.9 / 4 = 0.475 of the way, where
    // the colour has fallen from 1 to 0.525.
    const int n = clipper.Clip(crossing, 3, out);
    ASSERT_EQ(n, 4);
    for (int i = 0; i < n; ++i) {
        EXPECT_GE(out[i].p.z, view.nearClip - 1e-5f);
        EXPECT_GE(out[i].r, 0.49f) << "cut near the middle of the edges";
    }
}

// The ground passes over pieces whose corners share a plane they lie outside of, without clipping
// them: that must be exactly the pieces clipping would drop, and pieces wholly inside come through
// whole.
TEST(ViewClipper, APieceIsOutOfSightWhenItsCornersAllLieOutsideOnePlane) {
    CameraProjection view;
    view.nearClip = 0.3f;
    view.screen = {540, 960};
    const ViewClipper clipper(view);
    // Outside gives a set of bits, one for a plane the point lies beyond, and 0 for a point inside
    // them all. Separate bits per plane are what make the AND and OR below meaningful.
    EXPECT_EQ(clipper.Outside({0, 0, 5}), 0u);
    EXPECT_NE(clipper.Outside({0, 0, -1}), 0u) << "behind the eye";
    EXPECT_NE(clipper.Outside({500, 0, 5}), 0u) << "far to the right";
    EXPECT_NE(clipper.Outside({500, 0, 5}), clipper.Outside({-500, 0, 5})) << "right and left are apart";
    EXPECT_EQ(clipper.Outside({500, 0, 5}) & clipper.Outside({0, 900, 5}), 0u) << "right and top are apart";

    Random random(5);
    int dropped = 0;
    int whole = 0;
    for (int i = 0; i < 4000; ++i) {
        // Small pieces scattered about the eye, as the ground's are.
        const Vector3 centre{random.Range(-30.0f, 30.0f), random.Range(-30.0f, 30.0f),
                             random.Range(-8.0f, 40.0f)};
        ClipVertex tri[3];
        for (ClipVertex& c : tri)
            c.p = centre +
                  Vector3{random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f)};
        // A bit left after the AND is a plane all three corners lie beyond, so nothing of the
        // piece can show. No bit at all after the OR means it is wholly inside. In between, the
        // piece may be cut or even vanish past a corner, so its vertex count is not checked.
        const unsigned all =
            clipper.Outside(tri[0].p) & clipper.Outside(tri[1].p) & clipper.Outside(tri[2].p);
        const unsigned any =
            clipper.Outside(tri[0].p) | clipper.Outside(tri[1].p) | clipper.Outside(tri[2].p);
        ClipVertex out[ViewClipper::MAX_OUT];
        const int n = clipper.Clip(tri, 3, out);
        // Where the corners fall, worked out apart from the clipper: in front of the near plane and
        // within the screen widened by the clipper's guard (a quarter) about its middle.
        int seen = 0;
        for (const ClipVertex& c : tri) {
            const Vector2 s = view.CameraToScreen(c.p);
            // For the 540 by 960 screen this accepts x from -67.5 to 607.5 and y from -120 to
            // 1080, less a hundredth for rounding at the edge. Depth is tested too, because a
            // point behind the eye can still project onto the screen.
            seen += c.p.z >= view.nearClip && std::fabs(s.x - 270) <= 270 * 1.25f - 0.01f &&
                    std::fabs(s.y - 480) <= 480 * 1.25f - 0.01f;
        }
        if (all != 0) {
            EXPECT_EQ(n, 0) << "piece " << i;
            EXPECT_EQ(seen, 0) << "piece " << i;
            ++dropped;
        } else if (any == 0) {
            EXPECT_EQ(seen, 3) << "piece " << i;
            ASSERT_EQ(n, 3) << "piece " << i;
            for (int k = 0; k < 3; ++k) EXPECT_EQ(out[k].p, tri[k].p) << "piece " << i;
            ++whole;
        } else {
            EXPECT_LT(seen, 3) << "piece " << i << " crosses a plane";
        }
    }
    // Without these counts the loop could pass with neither branch ever taken.
    EXPECT_GT(dropped, 100);
    EXPECT_GT(whole, 100);
}

TEST(GroundDrawing, ShapesAreDrawnInOrderWhereTheCameraSeesThem) {
    OffscreenWorld w({0, 10, 0}, {90, 0, 0});
    GroundRenderer* g = w.scene.CreateObject("Ground").AddComponent<GroundRenderer>();
    g->Add(Square(0, 0, 3, {0, 1, 0, 1}));
    g->Add(Square(1, 1, 0.5f, {1, 0, 0, 1}));
    w.Draw();
    auto pixelAt = [&](Vector3 p) {
        const Vector3 s = w.camera->WorldToScreen(p);
        return w.At(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_EQ(pixelAt({1, 0, 1}), 0xffff0000u) << "the later patch lies over the earlier";
    EXPECT_EQ(pixelAt({-1, 0, -1}), 0xff00ff00u);
    EXPECT_TRUE(w.IsSky(pixelAt({0, 0, 4})));
    // Looking from above, +z is up the screen and +x to the right.
    EXPECT_GT(w.camera->WorldToScreen({0, 0, 1}).y, OffscreenWorld::H / 2);
    EXPECT_GT(w.camera->WorldToScreen({1, 0, 0}).x, OffscreenWorld::W / 2);
}

TEST(GroundDrawing, ATranslucentShapeOfManyPiecesIsEvenAllOver) {
    // A disc is drawn as a fan of pieces: a pixel filled twice, or missed, would show.
    OffscreenWorld w({0, 10, 0}, {90, 0, 0});
    GroundRenderer* g = w.scene.CreateObject("Ground").AddComponent<GroundRenderer>();
    g->Add(Square(0, 0, 4, {0, 0, 1, 1}));
    GroundRenderer::Patch disc;
    disc.shape = GroundRenderer::Patch::Shape::Disc;
    disc.size = {3, 0};
    disc.color = {1, 0, 0, 0.5f};
    g->Add(disc);
    w.Draw();
    const Vector3 centre = w.camera->WorldToScreen({0, 0, 0});
    // Measured to 2.9 of the disc's 3 units, so that pixels at the rim stay out of the comparison.
    const float radius = w.camera->WorldToScreen({2.9f, 0, 0}).x - centre.x;
    ASSERT_GT(radius, 50) << "the disc fills a good part of the frame";
    const uint32_t middle = w.At(static_cast<int>(centre.x), static_cast<int>(centre.y));
    // Half red over full blue leaves both near 127.
    EXPECT_GT(Red(middle), 100u);
    EXPECT_GT(Blue(middle), 100u) << "the square shows through";
    long uneven = 0;
    long inside = 0;
    for (int y = 0; y < OffscreenWorld::H; ++y) {
        for (int x = 0; x < OffscreenWorld::W; ++x) {
            if (std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y) > radius) continue;
            ++inside;
            if (w.At(x, y) != middle) ++uneven;
        }
    }
    // A circle needs a radius of about 57 pixels to hold this many, so the check also guards
    // against a tiny disc passing.
    EXPECT_GT(inside, 10000);
    EXPECT_EQ(uneven, 0);
}

TEST(GroundDrawing, GroundReachingBehindTheCameraIsCutNotSmeared) {
    // Standing inside a huge field looking at the horizon: the lower half is grass, the upper sky.
    OffscreenWorld w({0, 2, 0}, {0, 0, 0});
    GroundRenderer* g = w.scene.CreateObject("Ground").AddComponent<GroundRenderer>();
    GroundRenderer::Patch disc;
    disc.shape = GroundRenderer::Patch::Shape::Disc;
    disc.size = {200, 0};
    disc.color = {0, 1, 0, 1};
    g->Add(disc);
    w.Draw();
    EXPECT_EQ(w.At(OffscreenWorld::W / 2, 5), 0xff00ff00u);
    // The disc's rim is 200 away and 2 below the eye, barely half a degree under the horizon, so
    // 20 pixels to either side of the middle row are clear of it.
    EXPECT_EQ(w.At(5, OffscreenWorld::H / 2 - 20), 0xff00ff00u);
    EXPECT_TRUE(w.IsSky(w.At(OffscreenWorld::W / 2, OffscreenWorld::H - 5)));
    EXPECT_TRUE(w.IsSky(w.At(OffscreenWorld::W / 2, OffscreenWorld::H / 2 + 20)));
}

TEST(TrailDrawing, PointsFadeOutAfterTheTrailTime) {
    Scene scene;
    GameObject& ball = scene.CreateObject("Ball");
    TrailRenderer* trail = ball.AddComponent<TrailRenderer>();
    trail->time = 0.1f;
    scene.Begin();
    // Six steps of 0.02 s make 0.12 s, a little more than the trail's 0.1 s, so the first points
    // may already have gone; hence a range and not one count.
    for (int i = 0; i < 6; ++i) {
        ball.transform.localPosition.x += 0.1f;
        scene.Step(0.02f);
    }
    EXPECT_GE(trail->pointCount(), 4);
    EXPECT_LE(trail->pointCount(), 6);
    const int moving = trail->pointCount();
    for (int i = 0; i < 10; ++i) scene.Step(0.02f);
    EXPECT_EQ(trail->pointCount(), 0)
        << "a ball at rest leaves no trail behind after " << moving << " points";
    // With steps of 0.0005 s, about 200 points would fit in the trail time, so here the capacity
    // and not the age has to limit the count.
    for (int i = 0; i < TrailRenderer::CAPACITY * 2; ++i) {
        ball.transform.localPosition.z += 0.5f;
        scene.Step(0.0005f);
    }
    EXPECT_EQ(trail->pointCount(), TrailRenderer::CAPACITY) << "the oldest points make room";
    // The points run from oldest to newest, so the last one is where the ball is now.
    EXPECT_FLOAT_EQ(trail->point(TrailRenderer::CAPACITY - 1).position.z, ball.transform.localPosition.z);
}

TEST(WorldDrawing, ASteadySceneDrawsWithoutAllocating) {
    OffscreenWorld w({0, 6.3f, -0.38f}, {85, 0, 0});
    w.art.Solid("Figure", 30, 60, 0xffffffffu, 100, 0.5f, 0.0f);
    GroundRenderer* g = w.scene.CreateObject("Ground").AddComponent<GroundRenderer>();
    GroundRenderer::Patch stripes;
    stripes.shape = GroundRenderer::Patch::Shape::StripedDisc;
    stripes.size = {12, 0};
    g->Add(stripes);
    for (int i = 0; i < 30; ++i) {
        GameObject& o = w.scene.CreateObject("Figure");
        o.transform.localPosition = {static_cast<float>(i % 6) - 2.5f, 0, static_cast<float>(i / 6) - 2.0f};
        SpriteRenderer* s = o.AddComponent<SpriteRenderer>();
        s->sprite = "Figure";
        s->shadow = true;
        s->facing = i % 3 == 0 ? SpriteRenderer::Facing::Upright : SpriteRenderer::Facing::Billboard;
    }
    // Marks flat on the ground, laid in order of their bias.
    for (int i = 0; i < 4; ++i) {
        SpriteRenderer* mark = w.scene.CreateObject("Mark").AddComponent<SpriteRenderer>();
        mark->sprite = "Figure";
        mark->facing = SpriteRenderer::Facing::Flat;
        // The biases run 3, 2, 3, 2: out of order and with ties, so the renderer has sorting to
        // do.
        mark->sortBias = static_cast<float>(3 - i % 2);
    }
    GameObject& ball = w.scene.CreateObject("Ball");
    ball.AddComponent<TrailRenderer>();
    ball.AddComponent<TextMesh>()->text = "6";
    w.scene.Begin();
    // These frames let buffers and caches grow to their working size; the count starts only
    // afterwards.
    for (int i = 0; i < 3; ++i) {
        ball.transform.localPosition.z += 0.1f;
        w.scene.Step(1.0f / 60);
        w.window.Render(w.scene);
    }
    AllocationCounter::Begin();
    for (int i = 0; i < 10; ++i) {
        // The ball moves so that the frames are not identical, but the scene is not stepped, so
        // only drawing is counted.
        ball.transform.localPosition.z += 0.01f;
        w.window.Render(w.scene);
    }
    EXPECT_EQ(AllocationCounter::End(), 0);
    // The 30 figures, the 4 marks, and the ball's trail and text; the shadows and the ground are
    // not in this number.
    EXPECT_EQ(w.window.world()->lastStats().drawn, 30 + 4 + 2);
}

TEST(SkyDrawing, TheSkyFadesToItsHorizonColourAtTheHorizon) {
    OffscreenWorld w({0, 5, 0}, {0, 0, 0});
    w.camera->backgroundColor = {0, 0, 1, 1};
    w.camera->horizonColor = {1, 1, 1, 1};
    w.Draw();
    const uint32_t top = w.At(OffscreenWorld::W / 2, OffscreenWorld::H - 2);
    const uint32_t nearHorizon = w.At(OffscreenWorld::W / 2, OffscreenWorld::H / 2 + 3);
    const uint32_t below = w.At(OffscreenWorld::W / 2, 10);
    // The sky has red 0 overhead and red 1 at the horizon, so the red channel alone measures the
    // fade; blue is full in both colours.
    EXPECT_LT(Red(top), Red(nearHorizon)) << "bluer overhead";
    EXPECT_GT(Red(nearHorizon), 240u);
    EXPECT_EQ(below & 0xffffff, 0xffffffu) << "below the horizon the haze colour, where no ground is";
    EXPECT_EQ(Blue(top), 255u);
}

namespace {

// Two identical worlds: one keeps its sky and ground between frames, the other draws them afresh.
struct KeptAndFresh {
    OffscreenWorld kept{{0, 4, -8}, {12, 0, 0}};
    OffscreenWorld fresh{{0, 4, -8}, {12, 0, 0}};

    KeptAndFresh() {
        // This call is the one difference between the worlds: it stops this one from keeping its
        // drawn ground, so it serves as the reference.
        fresh.window.world()->SetOutputFormat(0);
        for (OffscreenWorld* w : {&kept, &fresh}) {
            w->camera->horizonColor = {0.6f, 0.7f, 0.9f, 1};
            GroundRenderer* g = w->scene.CreateObject("Ground").AddComponent<GroundRenderer>();
            GroundRenderer::Patch disc;
            disc.shape = GroundRenderer::Patch::Shape::StripedDisc;
            disc.size = {20, 0};
            disc.bandWidth = 1.5f;
            disc.color = {0.2f, 0.6f, 0.2f, 1};
            disc.altColor = {0.25f, 0.7f, 0.25f, 1};
            g->Add(disc);
            g->Add(Square(0, 2, 1, {0.8f, 0.7f, 0.5f, 0.8f}));
            w->art.Solid("Red", 40, 80, 0xffff0000u, 100, 0.5f, 0);
            GameObject& figure = w->scene.CreateObject("Figure");
            SpriteRenderer* s = figure.AddComponent<SpriteRenderer>();
            s->sprite = "Red";
            s->shadow = true;
        }
    }
    template <typename Change>
    void Apply(Change change) {
        change(kept);
        change(fresh);
    }
    void Draw() {
        kept.Draw();
        fresh.Draw();
    }
};

}  // namespace

TEST(GroundDrawing, KeptGroundMatchesGroundDrawnAfreshThroughEveryChange) {
    // The changes capture nothing, so they convert to plain function pointers and must reach their
    // objects through the world handed to them.
    KeptAndFresh w;
    using Change = void (*)(OffscreenWorld&);
    struct Step {
        const char* what;
        Change change;
        // Says whether the picture must differ from the step before; a change that showed nothing
        // would make the comparison worthless.
        bool pictureChanges;
    };
    const Step steps[] = {
        {"first frame", [](OffscreenWorld&) {}, true},
        {"nothing moves", [](OffscreenWorld&) {}, false},
        {"a figure walks over the still ground",
         [](OffscreenWorld& o) {
             o.scene.Find("Figure")->transform.localPosition = {1, 0, 1};
         },
         true},
        {"the camera moves",
         [](OffscreenWorld& o) {
             o.camera->transform().localPosition = {0.5f, 4, -8};
         },
         true},
        {"the view shakes",
         [](OffscreenWorld& o) {
             // viewTurn turns the view without touching the camera's transform, so kept ground
             // that looked only at the transform would be stale.
             o.camera->viewTurn = {1.5f, -0.7f, 0};
         },
         true},
        {"the shake settles", [](OffscreenWorld& o) { o.camera->viewTurn = {}; }, true},
        {"a shape is added to the ground",
         [](OffscreenWorld& o) {
             o.scene.Find("Ground")->GetComponent<GroundRenderer>()->Add(Square(-1, 1, 1, {1, 1, 1, 1}));
         },
         true},
        {"the ground moves",
         [](OffscreenWorld& o) {
             o.scene.Find("Ground")->transform.localPosition = {0, 0, 1};
         },
         true},
        {"the sky changes colour",
         [](OffscreenWorld& o) {
             o.camera->backgroundColor = {0.1f, 0.1f, 0.3f, 1};
         },
         true},
        {"the horizon changes colour",
         [](OffscreenWorld& o) {
             o.camera->horizonColor = {0.9f, 0.6f, 0.5f, 1};
         },
         true},
        {"the ground is hidden",
         [](OffscreenWorld& o) { o.scene.Find("Ground")->GetComponent<GroundRenderer>()->visible = false; },
         true},
        {"and shown again",
         [](OffscreenWorld& o) { o.scene.Find("Ground")->GetComponent<GroundRenderer>()->visible = true; },
         true},
        {"still again", [](OffscreenWorld&) {}, false},
    };
    // Empty at first, so the first frame counts as a change.
    std::vector<uint32_t> before;
    for (const Step& step : steps) {
        w.Apply(step.change);
        w.Draw();
        ASSERT_EQ(w.kept.frame.pixels.size(), w.fresh.frame.pixels.size());
        // Compared as a truth value, so a failure prints the step's name and not two whole
        // pictures.
        EXPECT_TRUE(w.kept.frame.pixels == w.fresh.frame.pixels) << step.what;
        EXPECT_EQ(w.fresh.frame.pixels != before, step.pictureChanges) << step.what;
        before = w.fresh.frame.pixels;
    }
}
