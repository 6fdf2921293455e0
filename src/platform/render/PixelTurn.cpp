/*
 * Turns a picture in memory with 16.16 fixed-point steps. The constructor works out the box the
 * turned picture covers and the inverse rotation; Turn then walks that box pixel by pixel, finds
 * the matching place in the source and lets Mix blend the four texels round it. The rounding and
 * the order of the arithmetic are part of the result, since the pixels are meant to equal SDL's.
 */
#include "platform/render/PixelTurn.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double FIXED_ONE = 65536.0;
constexpr int FIXED_HALF = 1 << 15;

// One channel (by its bit shift) of four texels mixed as SDL mixes them.
uint32_t Mix(uint32_t c00, uint32_t c01, uint32_t c10, uint32_t c11, int ex, int ey, int shift) {
    // ex and ey are weights from 0 to 65535 towards the right and lower texels: 100 and 200 with
    // ex 32768 give 150. The right shift rounds falling differences down, not towards zero, so
    // replacing it with a division would change pixels.
    const int a = static_cast<int>((c00 >> shift) & 0xff);
    const int b = static_cast<int>((c01 >> shift) & 0xff);
    const int c = static_cast<int>((c10 >> shift) & 0xff);
    const int d = static_cast<int>((c11 >> shift) & 0xff);
    const int top = ((((b - a) * ex) >> 16) + a) & 0xff;
    const int bottom = ((((d - c) * ex) >> 16) + c) & 0xff;
    return static_cast<uint32_t>(((((bottom - top) * ey) >> 16) + top) & 0xff) << shift;
}
}  // namespace

PixelTurn::PixelTurn(int width, int height, double angle, SDL_FPoint centre)
    : width_(width), height_(height), centreX_(centre.x), centreY_(centre.y) {
    // SDL's own trigonometry, so that the box and every step agree with it to the bit.
    const double radians = angle * (M_PI / 180.0);
    const double s = SDL_sin(radians);
    const double c = SDL_cos(radians);
    // The corner texels' centres, turned.
    const double left = 0.5 - centreX_;
    const double top = 0.5 - centreY_;
    const double right = width - 0.5 - centreX_;
    const double bottom = height - 0.5 - centreY_;
    const double xs[4] = {left, right, left, right};
    const double ys[4] = {top, top, bottom, bottom};
    double turnedX[4];
    double turnedY[4];
    for (int i = 0; i < 4; ++i) {
        turnedX[i] = (c * xs[i] - s * ys[i]) + centreX_;
        turnedY[i] = (s * xs[i] + c * ys[i]) + centreY_;
    }
    // Rounded outwards to whole pixels. A 4 x 2 picture turned 90 degrees about (2, 1) has corner
    // centres from 1.5 to 2.5 across and -0.5 to 2.5 down, giving a box at (1, -1) of 2 x 4.
    const int minX = static_cast<int>(
        std::floor(std::min(std::min(turnedX[0], turnedX[1]), std::min(turnedX[2], turnedX[3]))));
    const int maxX = static_cast<int>(
        std::ceil(std::max(std::max(turnedX[0], turnedX[1]), std::max(turnedX[2], turnedX[3]))));
    const int minY = static_cast<int>(
        std::floor(std::min(std::min(turnedY[0], turnedY[1]), std::min(turnedY[2], turnedY[3]))));
    const int maxY = static_cast<int>(
        std::ceil(std::max(std::max(turnedY[0], turnedY[1]), std::max(turnedY[2], turnedY[3]))));
    box_ = {minX, minY, maxX - minX, maxY - minY};
    // Sampling goes the other way round, from the output back into the picture.
    sine_ = static_cast<int>(-s * FIXED_ONE);
    cosine_ = static_cast<int>(c * FIXED_ONE);
    const double quarters = angle / 90;
    // 180 / 90 is exactly 2 and passes; 45 / 90 is 0.5, which truncates to 0 and does not.
    quarterTurn_ = static_cast<double>(static_cast<int>(quarters)) == quarters;
}

void PixelTurn::Turn(const uint32_t* source, uint32_t* out) const {
    const int cx = static_cast<int>(centreX_ * FIXED_ONE);
    const int cy = static_cast<int>(centreY_ * FIXED_ONE);
    for (int y = 0; y < box_.height; ++y) {
        const double fromX = box_.x + 0.5 - centreX_;
        const double fromY = box_.y + y + 0.5 - centreY_;
        // Half a texel is taken off so the whole part names the upper left of the four texels and
        // the fraction is the weight: a place at 2.25 becomes 1.75, texel 1 with weight 0.75. Each
        // row starts afresh, so stepping errors do not build up down the picture.
        int sx = static_cast<int>((cosine_ * fromX - sine_ * fromY) + cx - FIXED_HALF);
        int sy = static_cast<int>((sine_ * fromX + cosine_ * fromY) + cy - FIXED_HALF);
        uint32_t* row = out + static_cast<ptrdiff_t>(y) * box_.width;
        for (int x = 0; x < box_.width; ++x, sx += cosine_, sy += sine_) {
            // The shift rounds down, so a place just left of or above the picture gives -1 and is
            // caught below; division would give 0.
            const int tx = sx >> 16;
            const int ty = sy >> 16;
            // Only where all four neighbours lie inside: SDL leaves the outermost half texel clear.
            if (tx < 0 || ty < 0 || tx >= width_ - 1 || ty >= height_ - 1) {
                row[x] = 0;
                continue;
            }
            // Texels are read one to the right and one row down, which the test above keeps in
            // bounds. A source one texel wide or high therefore comes out wholly clear.
            const uint32_t* at = source + static_cast<ptrdiff_t>(ty) * width_ + tx;
            const uint32_t c00 = at[0];
            const uint32_t c01 = at[1];
            const uint32_t c10 = at[width_];
            const uint32_t c11 = at[width_ + 1];
            const int ex = sx & 0xffff;
            const int ey = sy & 0xffff;
            row[x] = Mix(c00, c01, c10, c11, ex, ey, 0) | Mix(c00, c01, c10, c11, ex, ey, 8) |
                     Mix(c00, c01, c10, c11, ex, ey, 16) | Mix(c00, c01, c10, c11, ex, ey, 24);
        }
    }
}
