#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "ui/GlowShape.h"
#include "ui/art/RegisterGameArt.h"

namespace {

// Where a picture is solid enough to read once tinted: the game tints the glow, so what tells its
// meanings apart besides the colour is this mask alone.
std::vector<bool> Mask(const Picture& p) {
    std::vector<bool> mask;
    mask.reserve(p.pixels.size());
    for (const uint32_t px : p.pixels) mask.push_back((px >> 24) >= 160);
    return mask;
}

int Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
}

// The three meanings (perfect window, slow run, short run) differ by shape: each pair of pictures
// differs in at least 3 % of its pixels, past what a tint could do; the colours map to their shapes.
TEST(CreaseGlowArt, EachMeaningHasItsOwnShape) {
    ArtLibrary library;
    RegisterGameArt(library);
    std::vector<std::vector<bool>> masks;
    for (const GlowShape shape : {GlowShape::Ring, GlowShape::Dashes, GlowShape::Cross}) {
        const Picture* p = library.Painted(GlowPicture(shape));
        ASSERT_NE(p, nullptr) << GlowPicture(shape);
        ASSERT_EQ(p->pixels.size(), static_cast<size_t>(p->width * p->height));
        masks.push_back(Mask(*p));
    }
    const int least = static_cast<int>(masks[0].size() * 3 / 100);
    for (size_t i = 0; i < masks.size(); ++i) {
        for (size_t j = i + 1; j < masks.size(); ++j) {
            EXPECT_GT(Differing(masks[i], masks[j]), least) << "shapes " << i << " and " << j;
        }
    }
    EXPECT_EQ(GlowShapeFor(0, 1, 0), GlowShape::Ring);
    EXPECT_EQ(GlowShapeFor(1, 1, 0), GlowShape::Dashes);
    EXPECT_EQ(GlowShapeFor(1, 0, 0), GlowShape::Cross);
}

}  // namespace
