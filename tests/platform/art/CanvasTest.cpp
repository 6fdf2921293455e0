/*
 * Paints on a Canvas through its Cairo context, converts the result with ToPicture and checks the
 * pixels and metadata. The parameterised test compares colours at several alphas, and the others
 * check row order, pivot, scale and the smallest size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/art/Canvas.h"

namespace {

struct StraightAlphaCase {
    Color colour;
    uint32_t expected;
};

class CanvasStraightAlpha : public ::testing::TestWithParam<StraightAlphaCase> {};

// Cairo keeps premultiplied colours; pictures must come out straight, or half-transparent
// edges would darken when drawn.
TEST_P(CanvasStraightAlpha, PaintedColourComesOutStraight) {
    const StraightAlphaCase& c = GetParam();
    Canvas canvas(3, 2);
    ASSERT_NE(canvas.cr(), nullptr);
    // The source operator writes the colour and its alpha as given instead of blending them with
    // what is on the canvas.
    cairo_set_operator(canvas.cr(), CAIRO_OPERATOR_SOURCE);
    canvas.SetColor(c.colour);
    cairo_paint(canvas.cr());
    const Picture p = canvas.ToPicture(0.5f, 0.0f, 64.0f);
    ASSERT_EQ(p.pixels.size(), 6u);
    // Pixels hold alpha in the top byte, then red, green and blue.
    const auto channel = [](uint32_t v, int shift) { return static_cast<int>((v >> shift) & 0xFF); };
    // Eight premultiplied bits hold a faint colour only to within 255 / alpha steps.
    const int alpha = channel(c.expected, 24);
    // The allowance grows as alpha falls: alpha 128 gives 2, 64 gives 4 and 5 gives 51. Alpha 0
    // allows no deviation, which also avoids dividing by zero.
    const int tolerance = alpha > 0 ? std::max(2, 256 / alpha) : 0;
    for (uint32_t px : p.pixels) {
        EXPECT_NEAR(channel(px, 24), alpha, 1);
        for (int shift : {16, 8, 0}) {
            EXPECT_NEAR(channel(px, shift), channel(c.expected, shift), tolerance) << std::hex << px;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, CanvasStraightAlpha,
                         ::testing::Values(StraightAlphaCase{{1, 0, 0, 1}, 0xFFFF0000u},
                                           StraightAlphaCase{{1, 0, 0, 0.5f}, 0x80FF0000u},
                                           StraightAlphaCase{{0.2f, 0.4f, 0.6f, 0.25f}, 0x40336699u},
                                           StraightAlphaCase{{1, 1, 1, 0.02f}, 0x05FFFFFFu},
                                           StraightAlphaCase{{0.5f, 0.5f, 0.5f, 0}, 0x00000000u}));

TEST(CanvasTest, PictureKeepsSizePivotAndScaleAndRowsFromTheTop) {
    Canvas canvas(5, 4);
    ASSERT_NE(canvas.cr(), nullptr);
    canvas.SetColor({0, 0, 1, 1});
    // Only the top row is filled, so a picture flipped vertically would fail the two pixel checks
    // below.
    cairo_rectangle(canvas.cr(), 0, 0, 5, 1);
    cairo_fill(canvas.cr());
    const Picture p = canvas.ToPicture(0.5f, 0.0f, 64.0f);
    EXPECT_EQ(p.width, 5);
    EXPECT_EQ(p.height, 4);
    EXPECT_FLOAT_EQ(p.pivotX, 0.5f);
    EXPECT_FLOAT_EQ(p.pivotY, 0.0f);
    EXPECT_FLOAT_EQ(p.pixelsPerUnit, 64.0f);
    EXPECT_EQ(p.pixels[0], 0xFF0000FFu);
    // Index 15 is the first pixel of the bottom row, which was never painted and stays fully
    // transparent.
    EXPECT_EQ(p.pixels[static_cast<size_t>(3) * 5], 0u);
}

TEST(CanvasTest, ASizeBelowOnePixelStillGivesAUsablePicture) {
    // Zero and negative sizes are both raised to one pixel.
    Canvas canvas(0, -3);
    const Picture p = canvas.ToPicture(0.5f, 0.5f, 100.0f);
    EXPECT_EQ(p.width, 1);
    EXPECT_EQ(p.height, 1);
    EXPECT_EQ(p.pixels.size(), 1u);
}

}  // namespace
