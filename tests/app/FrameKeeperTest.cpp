#include <gtest/gtest.h>

#include <string>

#include "app/FrameKeeper.h"

namespace {

struct KeeperCase {
    std::string what;
    // The second frame, after a first drawn whole at time 0 with world 1, interface 1.
    uint64_t world;
    uint64_t interface;
    // Changed areas (bottom-left origin); count 0 with known false: may show anywhere.
    bool known;
    DrawnParts::Areas areas;
    bool mustDraw;
    double now;
    FrameKeeper::Drawing expected;
};

DrawnParts::Areas One(ScreenRect r) {
    DrawnParts::Areas a;
    a.rects[a.count++] = r;
    return a;
}

}  // namespace

// After a frame drawn whole, the next is kept while nothing changed, drawn in the areas where only
// they changed, and drawn whole whenever that cannot be trusted.
TEST(FrameKeeper, KeepsDrawsInAreasOrDrawsWholeAsTheChangesAsk) {
    using D = FrameKeeper::Drawing;
    const ScreenRect ticker{0, 60, 540, 40};
    const KeeperCase cases[] = {
        {"nothing changed", 1, 1, true, {}, false, 0.5, D::Keep},
        {"the ticker moved", 1, 2, true, One(ticker), false, 0.5, D::Areas},
        {"the interface changed anywhere", 1, 2, false, {}, false, 0.5, D::Whole},
        {"the world moved", 2, 2, true, One(ticker), false, 0.5, D::Whole},
        {"the world moved alone", 2, 1, true, {}, false, 0.5, D::Whole},
        {"the window lost its pixels", 1, 1, true, {}, true, 0.5, D::Whole},
        {"kept a whole second", 1, 1, true, {}, false, 1.0, D::Whole},
        {"most of the screen changed", 1, 2, true, One({0, 0, 540, 600}), false, 0.5, D::Whole},
        {"a change off the canvas", 1, 2, true, One({-200, -200, 100, 100}), false, 0.5, D::Whole},
    };
    for (const KeeperCase& c : cases) {
        FrameKeeper keeper(1.0, 0.5f);
        FrameKeeper::Areas areas;
        FrameKeeper::Frame first;
        first.world = 1;
        first.interface = 1;
        first.canvas = {540, 960};
        ASSERT_EQ(keeper.Next(first, areas), D::Whole) << "the first frame is drawn whole";
        FrameKeeper::Frame next = first;
        next.world = c.world;
        next.interface = c.interface;
        next.changed = c.known ? &c.areas : nullptr;
        next.mustDraw = c.mustDraw;
        next.now = c.now;
        EXPECT_EQ(keeper.Next(next, areas), c.expected) << c.what;
        if (c.expected == D::Areas) {
            ASSERT_EQ(areas.count, 1) << c.what;
            // The strip 60 to 100 up from the bottom of 960 is 860 to 900 down from the top.
            EXPECT_EQ(areas.rects[0].x, 0);
            EXPECT_EQ(areas.rects[0].y, 860);
            EXPECT_EQ(areas.rects[0].w, 540);
            EXPECT_EQ(areas.rects[0].h, 40);
        }
    }
}
