/*
 * Checks which pixels a convex polygon covers when SpanFiller turns it into horizontal runs.
 * Polygons are added after Begin has set the output size, and Rows then gives the runs for
 * everything added. The tests compare those runs as sets of pixels, against a plain test of pixel
 * centres or against the same shape added whole. Because a set hides repeats, the runs themselves
 * are also checked for overlap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/SpanFiller.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;  // (x, y)

// Unrolls the runs into single pixels. Only r.y is read, so each rectangle is taken to be one row
// high.
Pixels Covered(SpanFiller& f) {
    Pixels p;
    for (const SDL_Rect& r : f.Rows()) {
        for (int x = r.x; x < r.x + r.w; ++x) p.insert({x, r.y});
    }
    return p;
}

// Every pixel whose centre is inside the rectangle [x0, x1) by [y0, y1).
Pixels CentresIn(float x0, float y0, float x1, float y1, int w, int h) {
    Pixels p;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The lower edges count as inside and the upper ones do not: from 10.5 to 20.5 takes
            // pixels 10 to 19. From 3.6 to 4.4 takes none, as it holds neither 3.5 nor 4.5.
            const float cx = x + 0.5f, cy = y + 0.5f;
            if (cx >= x0 && cx < x1 && cy >= y0 && cy < y1) p.insert({x, y});
        }
    }
    return p;
}

}  // namespace

TEST(SpanFiller, CoversThePixelsWhoseCentresAreInside) {
    struct Case {
        std::string what;
        float x0, y0, x1, y1;
    } cases[] = {
        {"on whole pixels", 10, 10, 20, 20},
        {"edges through pixel centres", 10.5f, 10.5f, 20.5f, 20.5f},
        {"edges just past the centres", 10.6f, 10.6f, 20.4f, 20.4f},
        {"thinner than a pixel between centres", 3.6f, 2, 4.4f, 9},
        {"partly off the output", -15, -4, 12, 7},
        {"wholly off the output", 50, 50, 60, 60},
    };
    for (const Case& c : cases) {
        SpanFiller f;
        f.Begin(40, 30);
        // As two triangles, the way the ground is made.
        const SDL_FPoint a{c.x0, c.y0}, b{c.x1, c.y0}, d{c.x1, c.y1}, e{c.x0, c.y1};
        // Both triangles share the diagonal from a to d, so a wrong rule for shared edges would
        // show as missing pixels along it.
        const SDL_FPoint first[3] = {a, b, d};
        const SDL_FPoint second[3] = {a, d, e};
        f.Add(first, 3);
        f.Add(second, 3);
        EXPECT_EQ(Covered(f), CentresIn(c.x0, c.y0, c.x1, c.y1, 40, 30)) << c.what;
    }
}

TEST(SpanFiller, PiecesSharingEdgesLeaveNoGapAndEachPixelComesOnce) {
    // A convex shape cut into a fan of triangles round an inner point, with corners off the pixel grid.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> jitter(-0.49f, 0.49f);
    for (int shape = 0; shape < 20; ++shape) {
        std::vector<SDL_FPoint> outline;
        // Gives shapes of 5 to 11 sides.
        const int sides = 5 + shape % 7;
        for (int i = 0; i < sides; ++i) {
            const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
            outline.push_back(
                {50 + 37.3f * std::cos(t) + jitter(random), 40 + 29.1f * std::sin(t) + jitter(random)});
        }
        // The point strays at most 4.41 each way, which keeps it well inside even the five-sided
        // outline, so the triangles never fold over each other.
        const SDL_FPoint inner{50.3f + jitter(random) * 9, 40.7f + jitter(random) * 9};
        SpanFiller pieces;
        pieces.Begin(100, 80);
        for (int i = 0; i < sides; ++i) {
            const SDL_FPoint tri[3] = {inner, outline[static_cast<size_t>(i)],
                                       outline[static_cast<size_t>((i + 1) % sides)]};
            pieces.Add(tri, 3);
        }
        SpanFiller whole;
        whole.Begin(100, 80);
        whole.Add(outline.data(), sides);
        EXPECT_EQ(Covered(pieces), Covered(whole)) << "shape " << shape;

        // Merged: within a row, rectangles neither touch nor overlap.
        const std::vector<SDL_Rect>& rows = pieces.Rows();
        for (size_t i = 1; i < rows.size(); ++i) {
            // Neighbours in the list are compared, and the test is strict: a run at x 10 of width
            // 5 followed by one at x 15 fails, as the two should have been joined.
            if (rows[i].y == rows[i - 1].y) {
                EXPECT_GT(rows[i].x, rows[i - 1].x + rows[i - 1].w) << "shape " << shape;
            }
        }
    }
}
