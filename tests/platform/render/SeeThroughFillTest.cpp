/*
 * Checks another way of laying a see-through colour over a picture against SDL's own rectangle
 * fill. SeeThroughFill::Fill either draws and returns true, or returns false and leaves the
 * rectangle to its caller. The tests therefore look at both the answer and the pixels: accepted
 * fills must match SDL closely, refused ones must leave the picture alone, and a colour must come
 * out right after others were used. Comparisons are made between separate Target pictures that
 * start out equal.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/render/SeeThroughFill.h"

namespace {

constexpr int W = 540;
constexpr int H = 960;

// A software renderer over a picture whose every channel takes many values, so that any difference
// in blending or in the pixels covered shows.
struct Target {
    // Members are initialised in the order they are declared, so the surface must stay above the
    // renderer that is made from it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Target() {
        auto* px = static_cast<uint32_t*>(surface->pixels);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const uint32_t r = x & 0xFF, g = y & 0xFF, b = (x * 3 + y) & 0xFF;
                px[y * (surface->pitch / 4) + x] = 0xFF000000u | (r << 16) | (g << 8) | b;
            }
        }
        // Blending belongs to the starting state because Fill declines when the renderer's draw
        // mode is not blending.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~Target() {
        // Reverse order of making: the renderer still refers to the surface.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    uint32_t At(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
};

// The largest difference of any channel between two pictures.
int LargestStep(const Target& a, const Target& b) {
    int largest = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const uint32_t pa = a.At(x, y), pb = b.At(x, y);
            // Shifts 0, 8, 16 and 24 pick out blue, green, red and alpha, so a change in alpha
            // counts as well.
            for (int shift = 0; shift < 32; shift += 8) {
                const int step =
                    std::abs(static_cast<int>((pa >> shift) & 0xFF) - static_cast<int>((pb >> shift) & 0xFF));
                largest = std::max(largest, step);
            }
        }
    }
    return largest;
}

}  // namespace

TEST(SeeThroughFill, DrawsWhatSDLsFillDoesToWithinTwoSteps) {
    struct Case {
        std::string what;
        SDL_Rect rect;
        SDL_Color colour;
        SDL_Rect clip;  // w 0: none
    };
    const Case cases[] = {
        {"full-screen dim", {0, 0, W, H}, {11, 24, 48, 128}, {}},
        {"white flash, faint", {0, 0, W, H}, {255, 255, 255, 23}, {}},
        {"box not a whole number of strips high", {37, 101, 301, 77}, {200, 40, 90, 200}, {}},
        {"partly off the screen", {-60, 900, 400, 200}, {0, 0, 0, 90}, {}},
        {"wider than the output", {-10, 10, W + 40, 70}, {30, 200, 30, 160}, {}},
        {"cut by a clip", {0, 0, W, H}, {0, 0, 0, 161}, {40, 590, 301, 77}},
    };
    for (const Case& c : cases) {
        Target fast, sdl, untouched;
        SeeThroughFill fill(fast.renderer);
        // Both renderers get the same clip, so a fill that ignored it would differ from SDL
        // outside the clip.
        if (c.clip.w > 0) {
            SDL_RenderSetClipRect(fast.renderer, &c.clip);
            SDL_RenderSetClipRect(sdl.renderer, &c.clip);
        }
        ASSERT_TRUE(fill.Fill(c.rect, c.colour)) << c.what;
        // Only SDL's side needs the draw colour set; the other takes its colour as an argument of
        // Fill.
        SDL_SetRenderDrawColor(sdl.renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
        SDL_RenderFillRect(sdl.renderer, &c.rect);
        // A pixel covered by one and not the other would differ by far more over the gradient.
        EXPECT_LE(LargestStep(fast, sdl), 2) << c.what;
        // Guards against two pictures that agree because neither was painted. The faintest case
        // still passes: white at alpha 23 lifts a channel of 0 to about 23, above the limit of 20.
        EXPECT_GT(LargestStep(fast, untouched), 20) << c.what << ": something was drawn";
    }
}

TEST(SeeThroughFill, LeavesToSDLWhatItCannotDoBetter) {
    Target t, untouched;
    SeeThroughFill fill(t.renderer);
    EXPECT_FALSE(fill.Fill({0, 0, 40, 40}, {0, 0, 0, 128})) << "small";
    EXPECT_FALSE(fill.Fill({0, 0, W, H}, {0, 0, 0, 255})) << "opaque";
    EXPECT_FALSE(fill.Fill({0, 0, W, H}, {0, 0, 0, 0})) << "invisible";
    SDL_SetRenderDrawBlendMode(t.renderer, SDL_BLENDMODE_NONE);
    EXPECT_FALSE(fill.Fill({0, 0, W, H}, {0, 0, 0, 128})) << "not blending";
    SDL_SetRenderDrawBlendMode(t.renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetScale(t.renderer, 2, 2);
    EXPECT_FALSE(fill.Fill({0, 0, 100, 100}, {0, 0, 0, 128})) << "scaled output";
    EXPECT_EQ(LargestStep(t, untouched), 0) << "nothing was drawn";
}

// Several colours in turn, each used again later: each keeps drawing its own colour.
TEST(SeeThroughFill, EveryColourDrawsItselfWhateverCameBefore) {
    // Red stands first and last, so it is asked for again after four other colours have been used.
    const SDL_Color colours[] = {{255, 0, 0, 128},   {0, 255, 0, 128},   {0, 0, 255, 128},
                                 {255, 255, 0, 128}, {0, 255, 255, 128}, {255, 0, 0, 128}};
    Target t;
    SeeThroughFill fill(t.renderer);
    int y = 0;
    for (const SDL_Color& c : colours) {
        // Bands are 100 rows high and start 120 apart, so they never overlap; the sixth covers
        // rows 600 to 699 of 960.
        ASSERT_TRUE(fill.Fill({0, y, W, 100}, c));
        // Over a known pixel: the middle of the band, the gradient under it blended by half.
        const int x = W / 2;
        const int row = y + 50;
        const uint32_t px = t.At(x, row);
        const int want[3] = {c.r, c.g, c.b};
        // Repeats the formula of Target's constructor. In the first band x is 270 and row 50, so
        // red, green and blue underneath are 14, 50 and 92; half red over them should give about
        // 134, 25 and 46.
        const int under[3] = {x & 0xFF, row & 0xFF, (3 * x + row) & 0xFF};
        for (int k = 0; k < 3; ++k) {
            // The index k runs red, green, blue, which are shifts of 16, 8 and 0.
            const int got = static_cast<int>((px >> (16 - 8 * k)) & 0xFF);
            EXPECT_NEAR(got, (want[k] + under[k]) / 2, 2) << "band " << y / 120 << ", channel " << k;
        }
        y += 120;
    }
}
