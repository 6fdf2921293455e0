#include "platform/render/PixelRows.h"

#include <algorithm>

namespace {

// SDL's product of two 8-bit values as a fraction of 255, rounded down.
constexpr uint32_t Mul(uint32_t a, uint32_t b) {
    return a * b / 255;
}

}  // namespace

PixelRows::PixelRows(void* pixels, int pitchBytes, int width, int height)
    : pixels_(static_cast<uint8_t*>(pixels)), pitch_(pitchBytes), width_(width), height_(height) {}

void PixelRows::Fill(const SDL_Rect* rects, int count, SDL_Color colour, SDL_BlendMode mode) {
    const bool blend = mode == SDL_BLENDMODE_BLEND && colour.a < 255;
    const uint32_t a = colour.a;
    const uint32_t solid = (a << 24) | (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | colour.b;
    // As SDL does: the colour is weighted by its alpha once, each pixel under it by what is left.
    const uint32_t r = Mul(colour.r, a);
    const uint32_t g = Mul(colour.g, a);
    const uint32_t b = Mul(colour.b, a);
    const uint32_t left = 255 - a;
    for (int i = 0; i < count; ++i) {
        // At least a pixel each way, as SDL's renderer takes an empty rectangle.
        const int x0 = std::max(rects[i].x, 0);
        const int y0 = std::max(rects[i].y, 0);
        const int x1 = std::min(rects[i].x + std::max(rects[i].w, 1), width_);
        const int y1 = std::min(rects[i].y + std::max(rects[i].h, 1), height_);
        for (int y = y0; y < y1; ++y) {
            auto* row =
                reinterpret_cast<uint32_t*>(pixels_ + static_cast<size_t>(y) * static_cast<size_t>(pitch_));
            if (!blend) {
                std::fill(row + x0, row + std::max(x0, x1), solid);
                continue;
            }
            for (int x = x0; x < x1; ++x) {
                const uint32_t p = row[x];
                const uint32_t pa = Mul(left, p >> 24) + a;
                const uint32_t pr = Mul(left, (p >> 16) & 0xFF) + r;
                const uint32_t pg = Mul(left, (p >> 8) & 0xFF) + g;
                const uint32_t pb = Mul(left, p & 0xFF) + b;
                row[x] = (pa << 24) | (pr << 16) | (pg << 8) | pb;
            }
        }
    }
}
