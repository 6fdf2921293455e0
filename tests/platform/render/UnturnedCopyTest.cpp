/*
 * Checks the copies UnturnedCopy keeps of a stretched picture, so that drawing the same one again
 * need not stretch it anew. Each test draws an irregular figure through Offscreen::Draw, which
 * clears the target first, and compares whole frames pixel by pixel. The counters keptMade and
 * keptHits tell whether a frame came from a fresh stretch or a kept one, which the pixels cannot
 * show. The last test covers copies cut by the target's edge and how ReachOf sorts them.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/UnturnedCopy.h"

namespace {

constexpr int W = 320;
constexpr int H = 480;

// A software renderer drawing into memory, as the game's on a machine without a graphics card.
struct Offscreen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    // Stays null when the surface could not be made, which the tests assert on before drawing.
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;

    ~Offscreen() {
        // The renderer goes first, as it draws into the surface.
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
    // A picture with no symmetry and soft edges, as a figure's: any flip or offset shows.
    SDL_Texture* Figure(uint32_t tint) const {
        std::vector<uint32_t> pixels(37 * 53);
        for (int y = 0; y < 53; ++y) {
            for (int x = 0; x < 37; ++x) {
                // The three left columns and the three bottom rows (y 50 to 52) are partly clear,
                // at alpha 0x60, so the soft edges sit on two sides only.
                const uint32_t alpha = x < 3 || y > 49 ? 0x60u : 0xffu;
                pixels[static_cast<size_t>(y * 37 + x)] =
                    (alpha << 24) |
                    ((tint + static_cast<uint32_t>(x * 6) + static_cast<uint32_t>(y * 611)) & 0xffffffu);
            }
        }
        SDL_Texture* t =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 37, 53);
        SDL_UpdateTexture(t, nullptr, pixels.data(), 37 * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }
    std::vector<uint32_t> Draw(UnturnedCopy& copy, SDL_Texture* t, SDL_FRect dst, int flip,
                               bool reachPast = false) const {
        // This green is 0xff1e5a28 as a pixel, the value the edge test looks for as background;
        // change the two together.
        SDL_SetRenderDrawColor(renderer, 30, 90, 40, 255);
        SDL_RenderClear(renderer);
        copy.Copy(t, nullptr, dst, flip, reachPast);
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const uint32_t*>(surface->pixels);
        // Takes the rows as lying end to end, 320 * 4 = 1280 bytes each.
        return {p, p + W * H};
    }
};

// Walks the length of a, so b must be at least as long; frames from Draw are both W * H.
long Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    long n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
}

TEST(UnturnedCopy, AKeptCopyDrawsThePixelsOfTheStretchItSaves) {
    const Offscreen o;
    ASSERT_NE(o.renderer, nullptr);
    ASSERT_TRUE(UnturnedCopy::OnSoftwareRenderer(o.renderer));
    SDL_Texture* figure = o.Figure(0x203040);
    struct Case {
        std::string what;
        SDL_FRect dst;
        int flip;
    } cases[] = {
        {"enlarged", {40.3f, 61.7f, 81.4f, 117.2f}, SDL_FLIP_NONE},
        {"enlarged and mirrored", {140.6f, 30.2f, 81.4f, 117.2f}, SDL_FLIP_HORIZONTAL},
        {"shrunk", {10, 300, 22.5f, 31.8f}, SDL_FLIP_NONE},
        {"shrunk and upside down", {200, 320, 22.5f, 31.8f}, SDL_FLIP_VERTICAL},
    };
    for (const Case& c : cases) {
        // A fresh object for each case starts the counters at zero, so the expected 1s hold for
        // every case.
        UnturnedCopy copy(o.renderer, 512);
        const std::vector<uint32_t> made = o.Draw(copy, figure, c.dst, c.flip);
        EXPECT_EQ(copy.keptMade(), 1u) << c.what;
        // An identical call: same texture, place, size and flip. It must raise keptHits and leave
        // the frame unchanged.
        const std::vector<uint32_t> again = o.Draw(copy, figure, c.dst, c.flip);
        EXPECT_EQ(copy.keptHits(), 1u) << c.what << ": the second copy was the kept one";
        EXPECT_EQ(Differing(made, again), 0) << c.what;
        // The other facing, or another size, is a copy of its own.
        const int other = c.flip == SDL_FLIP_NONE ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        EXPECT_GT(Differing(made, o.Draw(copy, figure, c.dst, other)), 500) << c.what;
        SDL_FRect larger = c.dst;
        // Seven pixels wider at the same place and flip, so size alone separates it from the kept
        // copy.
        larger.w += 7;
        EXPECT_GT(Differing(made, o.Draw(copy, figure, larger, c.flip)), 100) << c.what;
        // Still 1: neither the other flip nor the other width was served from a kept copy.
        EXPECT_EQ(copy.keptHits(), 1u) << c.what;
    }
    SDL_DestroyTexture(figure);
}

TEST(UnturnedCopy, KeptCopiesStayTrueAfterThePictureOfThemFillsAndAcrossTextures) {
    const Offscreen o;
    ASSERT_NE(o.renderer, nullptr);
    SDL_Texture* figure = o.Figure(0x203040);
    SDL_Texture* other = o.Figure(0x905010);
    UnturnedCopy copy(o.renderer, 512);
    const SDL_FRect dst{50, 60, 90, 130};
    const std::vector<uint32_t> first = o.Draw(copy, figure, dst, SDL_FLIP_HORIZONTAL);
    // Another texture of the same size at the same place is not the first one's copy.
    EXPECT_GT(Differing(first, o.Draw(copy, other, dst, SDL_FLIP_HORIZONTAL)), 1000);
    // Hundreds of sizes: the picture of kept copies fills and starts afresh, more than once.
    for (int i = 0; i < 600; ++i) {
        // No two rounds share a size: widths repeat every 200 rounds, by which time i / 3 has
        // moved the height on. They run from 40 x 60 to 239 x 259, which from (10, 10) stays
        // inside the 320 x 480 target.
        const SDL_FRect d{10, 10, 40.0f + static_cast<float>(i % 200), 60.0f + static_cast<float>(i / 3)};
        o.Draw(copy, i % 2 == 0 ? figure : other, d, i % 3 == 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    // Whether the first copy was still kept or had to be made again after a fresh start, it must
    // give the frame drawn at the outset.
    EXPECT_EQ(Differing(first, o.Draw(copy, figure, dst, SDL_FLIP_HORIZONTAL)), 0);
    SDL_DestroyTexture(figure);
    SDL_DestroyTexture(other);
}

TEST(UnturnedCopy, ACopyReachingPastTheEdgeShowsThePixelsItWouldShowInside) {
    const Offscreen o;
    ASSERT_NE(o.renderer, nullptr);
    SDL_Texture* figure = o.Figure(0x406080);
    // The same stretch, whole pixels apart: what shows of the cut one is the whole one, moved.
    struct Case {
        std::string what;
        float x, y;
        int dx, dy;
    } cases[] = {
        {"past the left edge", -30.4f, 100.2f, 160, 0},
        {"past the right edge", W - 50.4f, 100.2f, -160, 0},
        {"past the bottom", 120.3f, H - 60.6f, 0, -200},
    };
    for (const Case& c : cases) {
        for (const int flip : {SDL_FLIP_NONE, SDL_FLIP_HORIZONTAL}) {
            UnturnedCopy copy(o.renderer, 512);
            EXPECT_EQ(copy.ReachOf({c.x, c.y, 83.6f, 121.3f}), UnturnedCopy::Reach::Partly) << c.what;
            const std::vector<uint32_t> cut = o.Draw(copy, figure, {c.x, c.y, 83.6f, 121.3f}, flip, true);
            // A copy cut by the edge is kept too, when reachPast is given.
            EXPECT_EQ(copy.keptMade(), 1u) << c.what;
            const SDL_FRect inside{c.x + static_cast<float>(c.dx), c.y + static_cast<float>(c.dy), 83.6f,
                                   121.3f};
            ASSERT_EQ(copy.ReachOf(inside), UnturnedCopy::Reach::Inside) << c.what;
            const std::vector<uint32_t> whole = o.Draw(copy, figure, inside, flip, true);
            long compared = 0, differing = 0;
            for (int y = 0; y < H; ++y) {
                for (int x = 0; x < W; ++x) {
                    // Where this pixel of the cut frame lies in the whole one: with dx 160, (0,
                    // 150) is compared with (160, 150).
                    const int wx = x + c.dx;
                    const int wy = y + c.dy;
                    if (wx < 0 || wy < 0 || wx >= W || wy >= H) continue;
                    const uint32_t a = cut[static_cast<size_t>(y * W + x)];
                    const uint32_t b = whole[static_cast<size_t>(wy * W + wx)];
                    // Background in both frames says nothing and would swell the count of compared
                    // pixels. Background in only one is still compared, and counts as a
                    // difference.
                    if (a == 0xff1e5a28u && b == 0xff1e5a28u) continue;
                    ++compared;
                    differing += a != b ? 1 : 0;
                }
            }
            EXPECT_GT(compared, 1500) << c.what << ": some of the figure shows";
            EXPECT_EQ(differing, 0) << c.what << " flip " << flip;
        }
    }
    UnturnedCopy copy(o.renderer, 512);
    // Spans -100 to -10, so no column reaches the target.
    EXPECT_EQ(copy.ReachOf({-100, 10, 90, 90}), UnturnedCopy::Reach::Outside);
    // 360 wide against a target of 320, so no shift could bring it wholly inside, unlike the
    // Partly cases.
    EXPECT_EQ(copy.ReachOf({-10, -10, W + 40.0f, 90}), UnturnedCopy::Reach::Larger);
    SDL_DestroyTexture(figure);
}

}  // namespace
