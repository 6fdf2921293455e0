/*
 * Computes white rounded boxes and their shadows texel by texel and keeps one SDL texture per
 * radius and blur. Box and Shadow clamp their arguments and share Make, where a blur of 0 means a
 * sharp box. Make classifies the nine pieces and copies the middle row and column from the same
 * pixels it uploads, so these match the texture. Returned references hold as long as the
 * BoxTextures object, as map entries do not move and none is removed earlier.
 */
#include "platform/ui/BoxTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Signed distance from a point to a rounded box (negative inside).
float RoundedBoxDistance(float px, float py, float cx, float cy, float halfW, float halfH, float radius) {
    // qx and qy measure how far the point lies beyond the box shrunk by the radius. With centre 5,
    // half size 5 and radius 4, the point (0.5, 0.5) gives 3.5 for both, and hypot 4.95 less 4 is
    // 0.95, outside the corner.
    const float qx = std::fabs(px - cx) - (halfW - radius);
    const float qy = std::fabs(py - cy) - (halfH - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

// How each nine-slice piece of a square texture with this border varies.
std::array<PieceShape, 9> PieceShapes(const std::vector<uint32_t>& pixels, int size, int border) {
    // Size 10 with border 4 cuts at 0, 4, 6 and 10. With border 0 the outer pieces are empty and
    // count as Flat.
    const int edges[4] = {0, border, size - border, size};
    // Comparing alpha is enough, as every texel is white.
    const auto alpha = [&](int x, int y) { return pixels[static_cast<size_t>(y) * size + x] >> 24; };
    std::array<PieceShape, 9> shapes{};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int x0 = edges[col], y0 = edges[row];
            bool rowsAlike = true, columnsAlike = true;
            for (int y = y0; y < edges[row + 1]; ++y) {
                for (int x = x0; x < edges[col + 1]; ++x) {
                    rowsAlike = rowsAlike && alpha(x, y) == alpha(x0, y);
                    columnsAlike = columnsAlike && alpha(x, y) == alpha(x, y0);
                }
            }
            PieceShape& shape = shapes[static_cast<size_t>(row * 3 + col)];
            shape = rowsAlike && columnsAlike ? PieceShape::Flat
                    : rowsAlike               ? PieceShape::Rows
                    : columnsAlike            ? PieceShape::Columns
                                              : PieceShape::Varied;
        }
    }
    return shapes;
}

}  // namespace

// Must run before the renderer is destroyed, as SDL frees a renderer's textures with it.
BoxTextures::~BoxTextures() {
    for (auto& [key, made] : made_) {
        if (made.texture != nullptr) SDL_DestroyTexture(made.texture);
    }
}

const BoxTexture& BoxTextures::Box(int radius) {
    return Make(std::clamp(radius, 0, BoxTextures::MAX_RADIUS), 0);
}

const BoxTexture& BoxTextures::Shadow(int radius, int blur) {
    return Make(std::clamp(radius, 0, BoxTextures::MAX_RADIUS), std::clamp(blur, 0, BoxTextures::MAX_BLUR));
}

const BoxTexture& BoxTextures::Make(int radius, int blur) {
    const auto key = std::make_pair(radius, blur);
    if (auto it = made_.find(key); it != made_.end()) return it->second;
    const int size = 2 * (radius + blur) + 2;
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
    const float half = size * 0.5f;
    const float boxHalf = half - blur;
    // A Gaussian edge: the shadow of a box lit from straight above, blurred by the given radius.
    const float sigma = std::max(blur * 0.5f, 1e-3f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = RoundedBoxDistance(x + 0.5f, y + 0.5f, half, half, boxHalf, boxHalf,
                                               static_cast<float>(radius));
            // A sharp edge fades over one pixel, so d = 0.25 gives 0.25 and alpha 64. For blur 4
            // sigma is 2: d = 0 gives half coverage, d = 2 about 0.16.
            const float coverage =
                blur > 0 ? 0.5f * std::erfc(d / (sigma * std::sqrt(2.0f))) : std::clamp(0.5f - d, 0.0f, 1.0f);
            const auto a = static_cast<uint32_t>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255));
            pixels[static_cast<size_t>(y) * size + x] = (a << 24) | 0x00FFFFFFu;
        }
    }
    BoxTexture made;
    made.shapes = PieceShapes(pixels, size, radius + blur);
    for (int i = 0; i < size; ++i) {
        made.middleColumn.push_back(
            static_cast<uint8_t>(pixels[static_cast<size_t>(i) * size + size / 2] >> 24));
        made.middleRow.push_back(
            static_cast<uint8_t>(pixels[static_cast<size_t>(size / 2) * size + i] >> 24));
    }
    made.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
    // A failure is stored too, so each shape is tried and reported once.
    if (made.texture == nullptr) {
        std::fprintf(stderr, "ui: cannot make a %dx%d box texture: %s\n", size, size, SDL_GetError());
    } else {
        SDL_UpdateTexture(made.texture, nullptr, pixels.data(), size * 4);
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    }
    return made_.emplace(key, std::move(made)).first->second;
}
