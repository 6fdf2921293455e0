/*
 * Holds UnturnedCopy to the exact pixels of SDL's software renderer, for turned, still and
 * stretched copies. Random tables of copies are drawn twice, once by SDL and once by UnturnedCopy,
 * onto two targets that start out identical, and the finished pictures are compared whole. Seeds
 * are fixed, so a failing copy comes back on the next run. Turn may also decline a copy by
 * returning false, so the tests check which copies it takes as well as how they look.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/render/UnturnedCopy.h"

namespace {

constexpr int W = 160;
constexpr int H = 160;

// A software renderer over a picture of many colours, and one texture of random texels (some clear,
// some opaque) drawn into it with linear smoothing, as the game's pictures are.
struct Target {
    // Members are initialised in this order, and the renderer needs the surface to exist.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture = nullptr;

    Target(const std::vector<uint32_t>& texels, int tw, int th) {
        auto* px = static_cast<uint32_t*>(surface->pixels);
        for (int y = 0; y < H; ++y) {
            // The pitch is in bytes, so a quarter of it is the row length in 32-bit pixels. The
            // background varies along both axes, so blending over the wrong pixel changes the
            // result.
            for (int x = 0; x < W; ++x)
                px[y * (surface->pitch / 4) + x] =
                    0xFF000000u | ((x * 5) & 0xFF) << 16 | ((y * 3) & 0xFF) << 8;
        }
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tw, th);
        SDL_UpdateTexture(texture, nullptr, texels.data(), tw * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    ~Target() {
        // Taken down in the reverse order of making: the texture belongs to the renderer, and the
        // renderer draws into the surface.
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<uint32_t> Pixels() {
        // SDL may queue draw commands, so they must be flushed before the surface's memory is
        // read.
        SDL_RenderFlush(renderer);
        const auto* px = static_cast<const uint32_t*>(surface->pixels);
        // Reads W * H pixels in one run, which relies on rows without padding: a pitch of 160 * 4
        // = 640 bytes.
        return {px, px + static_cast<size_t>(W) * H};
    }
};

struct Copy {
    int tw, th;
    SDL_FRect dst;
    double angle;
    SDL_FPoint centre;
    SDL_Color tint;
};

std::vector<Copy> RandomCopies(unsigned seed, int count, bool turned) {
    std::mt19937 random(seed);
    const auto between = [&random](int lo, int hi) {
        // Both ends are included: between(0, 2) takes the remainder by 3 and gives 0, 1 or 2.
        return lo + static_cast<int>(random() % (hi - lo + 1));
    };
    std::vector<Copy> copies;
    for (int i = 0; i < count; ++i) {
        Copy c{};
        c.tw = between(2, 24);
        c.th = between(2, 24);
        // Tenths of a pixel, reaching past every edge.
        c.dst = {between(-300, 1500) / 10.0f, between(-300, 1500) / 10.0f, between(20, 400) / 10.0f,
                 between(20, 400) / 10.0f};
        // Turned angles run from -720 to just over 720 degrees, in hundredths plus up to 0.0999.
        // Still ones alternate between 0.0 and -0.0, which compare equal but differ in their sign
        // bit.
        c.angle = turned ? between(-72000, 72000) / 100.0 + between(0, 999) / 1e4 : (i % 2 == 0 ? 0.0 : -0.0);
        // The centre lies up to 50 / 25 = 2 pixels from the middle each way, so turning about the
        // middle regardless would show.
        c.centre = {c.dst.w * 0.5f + between(-50, 50) / 25.0f, c.dst.h * 0.5f + between(-50, 50) / 25.0f};
        // Two copies in three are tinted on average; the rest keep white, 255 in each channel.
        // Alpha is drawn separately, full for about half and 1 to 254 for the others.
        const bool tinted = between(0, 2) != 0;
        c.tint = {static_cast<Uint8>(tinted ? between(0, 255) : 255),
                  static_cast<Uint8>(tinted ? between(0, 255) : 255),
                  static_cast<Uint8>(tinted ? between(0, 255) : 255),
                  static_cast<Uint8>(between(0, 1) == 0 ? 255 : between(1, 254))};
        copies.push_back(c);
    }
    return copies;
}

std::vector<uint32_t> Texels(const Copy& c, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint32_t> texels(static_cast<size_t>(c.tw) * c.th);
    // About one texel in three has alpha 0 but keeps a random colour, so smoothing that mixes in
    // the colour of clear texels differently from SDL changes the edges.
    for (uint32_t& t : texels) t = random() % 3 == 0 ? random() & 0x00FFFFFFu : random() | 0xFF000000u;
    return texels;
}

// Draws each copy the way SDL does and the way UnturnedCopy does, onto the same picture, and
// counts the copies whose pixels differ anywhere.
int CopiesThatDiffer(const std::vector<Copy>& copies, int& drawnHere) {
    int differ = 0;
    drawnHere = 0;
    for (size_t i = 0; i < copies.size(); ++i) {
        const Copy& c = copies[i];
        const std::vector<uint32_t> texels = Texels(c, static_cast<unsigned>(i));
        Target sdl(texels, c.tw, c.th);
        Target ours(texels, c.tw, c.th);
        for (Target* t : {&sdl, &ours}) {
            SDL_SetTextureColorMod(t->texture, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(t->texture, c.tint.a);
        }
        SDL_RenderCopyExF(sdl.renderer, sdl.texture, nullptr, &c.dst, c.angle, &c.centre, SDL_FLIP_NONE);
        // Nothing falls back to SDL when Turn declines, so a declined copy that should be visible
        // also counts as differing.
        UnturnedCopy copy(ours.renderer);
        if (copy.Turn(ours.texture, nullptr, c.dst, c.angle, c.centre)) ++drawnHere;
        if (sdl.Pixels() != ours.Pixels()) ++differ;
    }
    return differ;
}

}  // namespace

TEST(TurnedCopy, TurnsToTheVeryPixelsOfSDLsOwnTurnedCopy) {
    const std::vector<Copy> copies = RandomCopies(7, 600, true);
    int drawnHere = 0;
    EXPECT_EQ(CopiesThatDiffer(copies, drawnHere), 0);
    // All but quarter turns (none in this table) are drawn here rather than left to SDL.
    EXPECT_EQ(drawnHere, static_cast<int>(copies.size()));
}

TEST(TurnedCopy, AStillTintedCopyIsSDLsToo) {
    const std::vector<Copy> copies = RandomCopies(11, 300, false);
    int drawnHere = 0;
    EXPECT_EQ(CopiesThatDiffer(copies, drawnHere), 0);
    // An angle of zero, of either sign, is accepted by Turn, unlike the 360 degrees declined in
    // the next test.
    EXPECT_EQ(drawnHere, static_cast<int>(copies.size()));
}

TEST(TurnedCopy, LeavesQuarterTurnsAndFlatBlendsToSDL) {
    const std::vector<uint32_t> texels(16, 0xFF336699u);
    Target t(texels, 4, 4);
    UnturnedCopy copy(t.renderer);
    const SDL_FRect dst{10, 10, 8, 8};
    const SDL_FPoint centre{4, 4};
    for (const double quarter : {90.0, 180.0, -270.0, 360.0})
        EXPECT_FALSE(copy.Turn(t.texture, nullptr, dst, quarter, centre)) << quarter;
    // The same copy at 30 degrees is taken, so the refusals above come from the angle alone;
    // below, only the blend mode changes and it is refused again.
    EXPECT_TRUE(copy.Turn(t.texture, nullptr, dst, 30.0, centre));
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
    EXPECT_FALSE(copy.Turn(t.texture, nullptr, dst, 30.0, centre));
}

TEST(TurnedCopy, AStretchPastTheEdgeIsSDLsOwn) {
    // Whole-pixel copies reaching past each edge, stretched both ways.
    const SDL_FRect cases[] = {
        {-7, 20, 31, 30}, {140, 5, 44, 12}, {30, -9, 15, 40}, {60, 150, 90, 33}, {-20, -20, 200, 200}};
    // Each case goes on drawing from the one generator, so its 28 x 28 texels differ from the last
    // case's. The first stretches them to 31 x 30 with 7 columns cut off at the left; the last,
    // 200 x 200 from -20, overruns all four edges at once.
    std::mt19937 random(3);
    for (const SDL_FRect& dst : cases) {
        std::vector<uint32_t> texels(28 * 28);
        for (uint32_t& t : texels) t = random() % 3 == 0 ? 0 : random() | 0xFF000000u;
        Target sdl(texels, 28, 28);
        Target ours(texels, 28, 28);
        SDL_RenderCopyF(sdl.renderer, sdl.texture, nullptr, &dst);
        UnturnedCopy copy(ours.renderer);
        copy.Copy(ours.texture, nullptr, dst, SDL_FLIP_NONE);
        EXPECT_EQ(sdl.Pixels(), ours.Pixels()) << dst.x << "," << dst.y << " " << dst.w << "x" << dst.h;
    }
}
