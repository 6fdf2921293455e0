/*
 * Paints the same rectangles on two equal surfaces, once through PixelRows straight into memory
 * and once through an SDL software renderer, then counts the pixels in which the two differ. Each
 * case makes both surfaces anew, so nothing painted by one case lies under the next. The cases mix
 * opaque and see-through colours with rectangles that are whole, one row thin, empty or cut by the
 * surface's edges, and a single differing pixel fails a case.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/PixelRows.h"

namespace {

constexpr int W = 300;
constexpr int H = 200;

// A picture whose every channel, alpha included, takes many values.
SDL_Surface* Gradient() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // The masks make the channels wrap round: at x 299, y 199 alpha is 1694 & 0xFF = 158,
            // red 43, green 199 and blue 1096 & 0xFF = 72.
            const uint32_t a = (x * 5 + y) & 0xFF, r = x & 0xFF, g = y & 0xFF, b = (x * 3 + y) & 0xFF;
            // The pitch is in bytes, so a quarter of it is the step from row to row in 32-bit
            // pixels.
            static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return s;
}

}  // namespace

// The backdrop is filled in memory instead of by SDL: it must come out byte for byte as SDL's
// software renderer fills it, opaque or blended, whatever lies under it.
TEST(PixelRows, FillsExactlyAsSDLsSoftwareRendererDoes) {
    struct Case {
        std::string what;
        std::vector<SDL_Rect> rects;
        SDL_Color colour;
        SDL_BlendMode mode;
    };
    const Case cases[] = {
        {"opaque rows",
         {{0, 0, W, 1}, {10, 5, 40, 1}, {3, 6, 290, 1}},
         {30, 140, 40, 255},
         SDL_BLENDMODE_NONE},
        {"a block", {{20, 30, 100, 70}}, {200, 10, 90, 255}, SDL_BLENDMODE_NONE},
        {"see-through, written as is", {{20, 30, 100, 70}}, {200, 10, 90, 77}, SDL_BLENDMODE_NONE},
        {"blended by half", {{0, 0, W, H}}, {255, 255, 255, 128}, SDL_BLENDMODE_BLEND},
        {"faintly blended rows",
         {{5, 1, 200, 1}, {5, 2, 201, 1}, {0, 3, 300, 9}},
         {11, 24, 48, 13},
         SDL_BLENDMODE_BLEND},
        {"almost opaque", {{50, 50, 60, 60}}, {90, 200, 30, 254}, SDL_BLENDMODE_BLEND},
        {"opaque while blending", {{50, 50, 60, 60}}, {90, 200, 30, 255}, SDL_BLENDMODE_BLEND},
        {"partly off every edge",
         {{-20, -5, 60, 30}, {280, 190, 50, 40}, {-10, 100, W + 20, 2}},
         {0, 90, 200, 160},
         SDL_BLENDMODE_BLEND},
        {"wholly off, and empty",
         {{-50, 10, 20, 5}, {10, H + 3, 20, 5}, {30, 30, 0, 4}},
         {9, 9, 9, 255},
         SDL_BLENDMODE_NONE},
    };
    for (const Case& c : cases) {
        SDL_Surface* ours = Gradient();
        SDL_Surface* sdls = Gradient();
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdls);
        ASSERT_NE(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, c.mode);
        SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
        SDL_RenderFillRects(renderer, c.rects.data(), static_cast<int>(c.rects.size()));
        PixelRows(ours->pixels, ours->pitch, W, H)
            .Fill(c.rects.data(), static_cast<int>(c.rects.size()), c.colour, c.mode);
        int different = 0;
        // Running through W * H pixels in one go relies on rows without padding, a pitch of 300 *
        // 4 = 1200 bytes.
        for (int i = 0; i < W * H; ++i)
            different += static_cast<uint32_t*>(ours->pixels)[i] != static_cast<uint32_t*>(sdls->pixels)[i];
        EXPECT_EQ(different, 0) << c.what;
        // The renderer draws into sdls, so it has to go before that surface does.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
}
