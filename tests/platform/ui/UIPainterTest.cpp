#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "UITestScene.h"
#include "platform/ui/BoxTextures.h"
#include "platform/ui/UIPainter.h"

namespace {

// A background where every channel takes many values, so that any difference in blending shows.
void PaintGradient(Offscreen& out) {
    auto* px = static_cast<uint32_t*>(out.surface->pixels);
    for (int y = 0; y < out.surface->h; ++y) {
        for (int x = 0; x < out.surface->w; ++x) {
            const uint32_t r = x & 0xFF, g = y & 0xFF, b = (x * 3 + y) & 0xFF;
            px[y * (out.surface->pitch / 4) + x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
}

int DifferentPixels(const Offscreen& a, const Offscreen& b) {
    int different = 0;
    for (int y = 0; y < a.surface->h; ++y) {
        const auto* ra = static_cast<const uint8_t*>(a.surface->pixels) + y * a.surface->pitch;
        const auto* rb = static_cast<const uint8_t*>(b.surface->pixels) + y * b.surface->pitch;
        for (int x = 0; x < a.surface->w; ++x) different += std::memcmp(ra + 4 * x, rb + 4 * x, 4) != 0;
    }
    return different;
}

// The largest difference of any colour channel between two frames.
int LargestDifference(const Offscreen& a, const Offscreen& b) {
    int largest = 0;
    for (int y = 0; y < a.surface->h; ++y) {
        const auto* ra = static_cast<const uint8_t*>(a.surface->pixels) + y * a.surface->pitch;
        const auto* rb = static_cast<const uint8_t*>(b.surface->pixels) + y * b.surface->pitch;
        for (int i = 0; i < 4 * a.surface->w; ++i) largest = std::max(largest, std::abs(ra[i] - rb[i]));
    }
    return largest;
}

struct SliceCase {
    std::string what;
    int radius;
    int blur;
    ScreenRect local;
    Placement at;
    Color tint;
    bool clipped = false;  // drawn inside a strip's clip rectangle
};

}  // namespace

TEST(UIPainter, FilledPiecesDrawTheSamePixelsAsTheStretchedTexture) {
    const Placement middle{270, 480, 1, 1, 0};
    const SliceCase cases[] = {
        {"opaque square box", 0, 0, {-270, -480, 540, 960}, middle, {0.1f, 0.2f, 0.3f, 1}},
        {"translucent full-screen dim", 0, 0, {-270, -480, 540, 960}, middle, {0, 0, 0, 0.63f}},
        {"translucent rounded box", 24, 0, {-200, -150, 400, 300}, middle, {0.9f, 0.4f, 0.1f, 0.5f}},
        {"soft shadow", 16, 12, {-180, -120, 360, 240}, {276, 474, 1, 1, 0}, {0, 0, 0, 0.45f}},
        {"faint wide shadow", 8, 40, {-150, -100, 300, 200}, middle, {0.2f, 0, 0.4f, 0.3f}},
        {"box off whole pixels and scaled",
         10,
         0,
         {-100.3f, -60.6f, 200.7f, 121.2f},
         {270.4f, 480.6f, 1.3f, 0.9f, 0},
         {1, 1, 1, 0.8f}},
        {"mirrored box", 10, 0, {-100, -60, 200, 120}, {270, 480, -1, 1, 0}, {0.3f, 0.8f, 0.3f, 0.7f}},
        {"shadow partly off the screen", 20, 16, {-200, -100, 400, 200}, {60, 920, 1, 1, 0}, {0, 0, 0, 0.5f}},
        {"shadow of a box smaller than its corners", 28, 18, {-20, -15, 40, 30}, middle, {0, 0, 0, 0.45f}},
        {"shadow scaled up in a pop",
         16,
         12,
         {-100, -60, 200, 120},
         {270, 480, 1.17f, 1.17f, 0},
         {0, 0, 0, 0.4f}},
        {"shadow cut by a clip rectangle", 20, 16, {-200, -150, 400, 300}, middle, {0, 0, 0, 0.5f}, true},
        {"turned box (stretched either way)",
         12,
         0,
         {-100, -60, 200, 120},
         {270, 480, 1, 1, 30},
         {0.3f, 0.3f, 0.9f, 0.6f}},
    };
    for (const SliceCase& c : cases) {
        Offscreen flat, stretched;
        PaintGradient(flat);
        PaintGradient(stretched);
        BoxTextures flatBoxes(flat.renderer), stretchedBoxes(stretched.renderer);
        const BoxTexture& f = c.blur > 0 ? flatBoxes.Shadow(c.radius, c.blur) : flatBoxes.Box(c.radius);
        const BoxTexture& s =
            c.blur > 0 ? stretchedBoxes.Shadow(c.radius, c.blur) : stretchedBoxes.Box(c.radius);
        ASSERT_NE(f.texture, nullptr) << c.what;
        const int size = 2 * (c.radius + c.blur) + 2;
        const auto border = static_cast<float>(c.radius + c.blur);
        const SliceBorders borders{border, border, border, border};
        UIPainter flatPainter(flat.renderer), stretchedPainter(stretched.renderer);
        flatPainter.BeginFrame({540, 960});
        stretchedPainter.BeginFrame({540, 960});
        if (c.clipped) {
            flatPainter.PushClip({40, 590, 301, 77});
            stretchedPainter.PushClip({40, 590, 301, 77});
        }
        flatPainter.NineSlice(f.texture, size, size, borders, borders, c.local, c.at, c.tint, true, &f);
        stretchedPainter.NineSlice(s.texture, size, size, borders, borders, c.local, c.at, c.tint);
        Offscreen untouched;
        PaintGradient(untouched);
        EXPECT_GT(DifferentPixels(flat, untouched), 500) << c.what << ": the box was drawn";
        if (c.tint.a >= 1) {
            EXPECT_EQ(DifferentPixels(flat, stretched), 0) << c.what;
        } else {
            // A large see-through fill is a strip's copy, whose blend rounds a step or two apart. A pixel
            // covered by one and not the other would differ by far more over the gradient.
            EXPECT_LE(LargestDifference(flat, stretched), 2) << c.what;
        }
    }
}

TEST(UIPainter, ABoxIsPlainButForItsCornersAndAShadowBandedAlongItsEdges) {
    Offscreen out;
    BoxTextures boxes(out.renderer);
    const BoxTexture& box = boxes.Box(24);
    const BoxTexture& shadow = boxes.Shadow(16, 12);
    for (const int corner : {0, 2, 6, 8}) {
        EXPECT_EQ(box.shapes[corner], PieceShape::Varied) << "box corner " << corner;
        EXPECT_EQ(shadow.shapes[corner], PieceShape::Varied) << "shadow corner " << corner;
    }
    for (const int edge : {1, 3, 4, 5, 7})
        EXPECT_EQ(box.shapes[edge], PieceShape::Flat) << "box piece " << edge;
    EXPECT_EQ(shadow.shapes[1], PieceShape::Rows);
    EXPECT_EQ(shadow.shapes[7], PieceShape::Rows);
    EXPECT_EQ(shadow.shapes[3], PieceShape::Columns);
    EXPECT_EQ(shadow.shapes[5], PieceShape::Columns);
    EXPECT_EQ(shadow.shapes[4], PieceShape::Flat);
    const uint8_t middle = shadow.middleColumn[shadow.middleColumn.size() / 2];
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 255) << "a shadow this blurred is not opaque even in its middle";
}

// The fast way to copy an untinted picture blends with its own rounding: the same picture to within a
// few steps of each colour, no pixel moved.
TEST(UIPainter, AnUntintedPictureDrawsAsSDLsOwnScaledCopyDoes) {
    struct Case {
        std::string what;
        Placement at;
        int flip;
    } cases[] = {
        {"scaled up", {270, 480, 2.3f, 1.7f, 0}, SDL_FLIP_NONE},
        {"scaled down off whole pixels", {100.4f, 800.6f, 0.61f, 0.77f, 0}, SDL_FLIP_NONE},
        {"mirrored", {270, 480, -1.4f, 1.4f, 0}, SDL_FLIP_HORIZONTAL},
        {"upside down", {270, 480, 1.2f, -1.2f, 0}, SDL_FLIP_VERTICAL},
        {"partly off the screen", {20, 950, 3, 3, 0}, SDL_FLIP_NONE},
    };
    for (const Case& c : cases) {
        Offscreen painted, copied;
        PaintGradient(painted);
        PaintGradient(copied);
        // A round, soft-edged picture: see-through corners, a blended rim, an opaque middle.
        const auto makePicture = [](SDL_Renderer* r) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 96, 32, SDL_PIXELFORMAT_ARGB8888);
            for (int y = 0; y < 96; ++y) {
                for (int x = 0; x < 64; ++x) {
                    const float d = std::hypot((x - 32) / 32.0f, (y - 48) / 48.0f);
                    const auto a = static_cast<uint32_t>(std::clamp((1.0f - d) * 4.0f, 0.0f, 1.0f) * 255);
                    static_cast<uint32_t*>(s->pixels)[y * 64 + x] =
                        (a << 24) | (uint32_t(x * 4) << 16) | (uint32_t(y * 2) << 8) | 0x40;
                }
            }
            SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
            SDL_FreeSurface(s);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            return t;
        };
        SDL_Texture* pa = makePicture(painted.renderer);
        SDL_Texture* pb = makePicture(copied.renderer);
        const ScreenRect local{-32, -48, 64, 96};
        UIPainter painter(painted.renderer);
        painter.BeginFrame({540, 960});
        painter.Quad(pa, nullptr, local, c.at, Color::White());
        // Where the painter puts it: pivot plus the scaled local box, on whole pixels.
        const float x0 = c.at.pivotX - 32 * std::fabs(c.at.scaleX),
                    x1 = c.at.pivotX + 32 * std::fabs(c.at.scaleX);
        const float y0 = c.at.pivotY - 48 * std::fabs(c.at.scaleY),
                    y1 = c.at.pivotY + 48 * std::fabs(c.at.scaleY);
        const SDL_FRect dst{std::round(x0), std::round(y0), std::round(x1) - std::round(x0),
                            std::round(y1) - std::round(y0)};
        SDL_RenderCopyExF(copied.renderer, pb, nullptr, &dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(c.flip));
        SDL_RenderFlush(painted.renderer);
        SDL_RenderFlush(copied.renderer);
        Offscreen untouched;
        PaintGradient(untouched);
        EXPECT_GT(DifferentPixels(painted, untouched), 500) << c.what << ": the picture was drawn";
        EXPECT_LE(LargestDifference(painted, copied), 3) << c.what;
        SDL_DestroyTexture(pa);
        SDL_DestroyTexture(pb);
    }
}

// On the software renderer a text at full opacity is drawn from copies of its glyphs already in its
// colour and its shadow's: the same letters as the tinted copies, to within the blend's rounding, and
// made without losing the clip they were first drawn under.
TEST(UIPainter, ASteadyShadowedTextIsComposedOnceAndDrawsAsItsTintedCopiesDo) {
    TextStyle style;
    style.fontSize = 40;
    style.bold = true;
    style.shadow = true;
    style.color = {0.95f, 0.75f, 0.2f, 1};
    const ScreenRect local{-250, -60, 500, 120};
    const Placement at{270, 480, 1, 1, 0};

    Offscreen kept, tinted, untouched;
    PaintGradient(kept);
    PaintGradient(tinted);
    PaintGradient(untouched);
    UIPainter keptPainter(kept.renderer), tintedPainter(tinted.renderer);
    keptPainter.BeginFrame({540, 960});
    tintedPainter.BeginFrame({540, 960});
    TextLayout layout;
    TextTexture keptText, tintedText;
    keptPainter.MakeText(keptText, layout, "SIX! 24 OFF 7", style);
    tintedPainter.MakeText(tintedText, layout, "SIX! 24 OFF 7", style);
    ASSERT_NE(keptText.texture, nullptr);

    // Drawn under a clip, into a canvas texture as a window draws, two frames running: the copy is
    // made in the second, and making it (by drawing into it) must not lose the canvas's clip.
    SDL_Texture* canvas =
        SDL_CreateTexture(kept.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 540, 960);
    ASSERT_NE(canvas, nullptr);
    SDL_SetRenderTarget(kept.renderer, canvas);
    SDL_SetRenderDrawColor(kept.renderer, 0, 0, 0, 255);
    SDL_RenderClear(kept.renderer);
    for (int frame = 0; frame < 2; ++frame) {
        if (frame > 0) keptPainter.BeginFrame({540, 960});
        const UIPainter::Clip none = keptPainter.PushClip({0, 440, 540, 40});
        keptPainter.Text(keptText, local, style, at, 1);
        keptPainter.PopClip(none);
        if (frame == 0) {
            EXPECT_EQ(keptText.tinted[0].texture, nullptr) << "a text drawn once keeps no copy";
        }
    }
    std::vector<uint32_t> drawn(540 * 960);
    ASSERT_EQ(SDL_RenderReadPixels(kept.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, drawn.data(), 540 * 4),
              0);
    SDL_SetRenderTarget(kept.renderer, nullptr);
    SDL_DestroyTexture(canvas);
    // The clip is output rows 480 to 519 (screen y 440 to 480, up from the bottom).
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            const bool lit = (drawn[static_cast<size_t>(y * 540 + x)] & 0xFFFFFFu) != 0;
            (y >= 480 && y < 520 ? inside : outside) += lit;
        }
    }
    EXPECT_EQ(outside, 0) << "drawn outside the clip";
    EXPECT_GT(inside, 200) << "drawn inside it";
    EXPECT_NE(keptText.dressed.texture, nullptr) << "the shadow and the letters were composed once";
    EXPECT_EQ(keptText.ink, 0xF2BF33u) << "its colour's bytes";

    // Then whole: the composed copy against SDL's tinted copies one over the other (a hair under full
    // opacity takes that way, with the very same tint bytes).
    PaintGradient(kept);
    keptPainter.Text(keptText, local, style, at, 1);
    tintedPainter.Text(tintedText, local, style, at, 0.999f);
    EXPECT_EQ(tintedText.tinted[0].texture, nullptr) << "a fading text keeps no copies";
    EXPECT_GT(DifferentPixels(kept, untouched), 2000) << "the text was drawn";
    // The shadow and the letters over it: two blends, each rounding its step or two.
    EXPECT_LE(LargestDifference(kept, tinted), 4);
    UIPainter::Free(keptText);
    UIPainter::Free(tintedText);
}

namespace {
struct DressCase {
    std::string what;
    float fontSize;
    bool shadow;
    Color outline;
    Placement at;
    // Composed once; a text in a pop is drawn by its copies.
    bool composed;
};
}  // namespace

// A steady outlined or shadowed text is one composed copy instead of up to ten, with each copy's
// offset rounded as the copy rounds its place: it looks as the ten do, within the blends' rounding.
TEST(UIPainter, AComposedTextLooksAsItsShadowRimAndLettersDrawnOneOverAnother) {
    const DressCase cases[] = {
        {"shadow", 40, true, {0, 0, 0, 0}, {270, 480, 1, 1, 0}, true},
        {"outline", 28, false, {0.1f, 0.1f, 0.1f, 1}, {270, 480, 1, 1, 0}, true},
        {"both, off whole pixels", 26, true, {0.05f, 0.1f, 0.2f, 0.9f}, {270.4f, 480.3f, 1, 1, 0}, true},
        {"both, scaled in a pop", 34, true, {0, 0, 0, 1}, {270, 480, 1.12f, 1.12f, 0}, false},
    };
    for (const DressCase& c : cases) {
        TextStyle style;
        style.fontSize = c.fontSize;
        style.bold = true;
        style.shadow = c.shadow;
        style.outline = c.outline;
        style.color = {0.95f, 0.75f, 0.2f, 1};
        const ScreenRect local{-250, -60, 500, 120};
        Offscreen composed, copies, untouched;
        PaintGradient(composed);
        PaintGradient(copies);
        PaintGradient(untouched);
        UIPainter composedPainter(composed.renderer), copiesPainter(copies.renderer);
        composedPainter.BeginFrame({540, 960});
        copiesPainter.BeginFrame({540, 960});
        TextLayout layout;
        TextTexture composedText, copiesText;
        composedPainter.MakeText(composedText, layout, "ONE OVER TO WIN", style);
        copiesPainter.MakeText(copiesText, layout, "ONE OVER TO WIN", style);
        composedPainter.Text(composedText, local, style, c.at, 1);
        copiesPainter.Text(copiesText, local, style, c.at, 0.999f);
        EXPECT_EQ(composedText.dressed.texture != nullptr, c.composed) << c.what;
        EXPECT_EQ(copiesText.dressed.texture, nullptr) << c.what << ": a fading text is drawn by copies";
        const int lit = DifferentPixels(composed, untouched);
        EXPECT_GT(lit, 1500) << c.what << ": the text was drawn";
        // Each blend rounds its step or two: the copies round three or four times over.
        EXPECT_LE(LargestDifference(composed, copies), 4) << c.what;
        UIPainter::Free(composedText);
        UIPainter::Free(copiesText);
    }
}

// On the software renderer a box and its shadow drawn in the same tints two frames running are drawn
// from textures with the tints worked in: the same box to within the blend's rounding, made without
// losing the canvas's clip. A box fading in, a new tint every frame, keeps none.
TEST(UIPainter, ASteadyBoxIsDrawnFromItsKeptTintsAndAFadingOneKeepsNone) {
    const ScreenRect local{-150, -60, 300, 120};
    const Placement at{270, 480, 1, 1, 0};
    const SoftShadow shadow{true, {0, -6}, 12, {0, 0, 0, 0.4f}};
    const Color colour{0.2f, 0.5f, 0.9f, 1};
    const auto drawBox = [&](UIPainter& p, Color c) {
        p.Shadow(local, at, 20, shadow, c.a, c.a >= 1);
        p.Box(local, at, 20, c);
    };

    // Three frames into a canvas texture, the last two under a clip across the box's middle.
    Offscreen kept, fresh, untouched;
    PaintGradient(fresh);
    PaintGradient(untouched);
    UIPainter keptPainter(kept.renderer), freshPainter(fresh.renderer);
    SDL_Texture* canvas =
        SDL_CreateTexture(kept.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 540, 960);
    ASSERT_NE(canvas, nullptr);
    SDL_SetRenderTarget(kept.renderer, canvas);
    std::vector<uint32_t> drawn(540 * 960);
    for (int frame = 0; frame < 3; ++frame) {
        SDL_SetRenderDrawColor(kept.renderer, 0, 0, 0, 255);
        SDL_RenderClear(kept.renderer);
        keptPainter.BeginFrame({540, 960});
        const UIPainter::Clip none = frame > 0 ? keptPainter.PushClip({0, 460, 540, 40}) : UIPainter::Clip{};
        drawBox(keptPainter, colour);
        if (frame > 0) keptPainter.PopClip(none);
        if (frame == 1) {
            EXPECT_GT(keptPainter.keptTints(), 0) << "the tints are kept on their second frame";
            ASSERT_EQ(
                SDL_RenderReadPixels(kept.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, drawn.data(), 540 * 4),
                0);
        }
    }
    // The clip is output rows 460 to 499 (screen y 460 to 500, up from the bottom).
    int outside = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            if (y < 460 || y >= 500) outside += (drawn[static_cast<size_t>(y * 540 + x)] & 0xFFFFFFu) != 0;
        }
    }
    EXPECT_EQ(outside, 0) << "drawn outside the clip";
    SDL_SetRenderTarget(kept.renderer, nullptr);
    SDL_DestroyTexture(canvas);

    // Whole, over the gradient: the kept tints against a painter drawing the box for the first time.
    PaintGradient(kept);
    keptPainter.BeginFrame({540, 960});
    drawBox(keptPainter, colour);
    freshPainter.BeginFrame({540, 960});
    drawBox(freshPainter, colour);
    EXPECT_EQ(freshPainter.keptTints(), 0);
    EXPECT_GT(DifferentPixels(kept, untouched), 20000) << "the box was drawn";
    EXPECT_LE(LargestDifference(kept, fresh), 4) << "two blends, each rounding its step or two";

    UIPainter fading(fresh.renderer);
    for (int frame = 1; frame <= 20; ++frame) {
        fading.BeginFrame({540, 960});
        Color c = colour;
        c.a = static_cast<float>(frame) / 20.0f;
        drawBox(fading, c);
    }
    EXPECT_EQ(fading.keptTints(), 0);
}
