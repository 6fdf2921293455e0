#include "platform/ui/BoxTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Signed distance from a point to a rounded box (negative inside).
float RoundedBoxDistance(float px, float py, float cx, float cy, float halfW, float halfH, float radius) {
    const float qx = std::fabs(px - cx) - (halfW - radius);
    const float qy = std::fabs(py - cy) - (halfH - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

}  // namespace

BoxTextures::~BoxTextures() {
    for (auto& [key, made] : made_) {
        if (made.texture != nullptr) SDL_DestroyTexture(made.texture);
    }
}

BoxTexture BoxTextures::Box(int radius) {
    return Make(std::clamp(radius, 0, BoxTextures::MAX_RADIUS), 0);
}

BoxTexture BoxTextures::Shadow(int radius, int blur) {
    return Make(std::clamp(radius, 0, BoxTextures::MAX_RADIUS), std::clamp(blur, 0, BoxTextures::MAX_BLUR));
}

BoxTexture BoxTextures::Make(int radius, int blur) {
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
            const float coverage =
                blur > 0 ? 0.5f * std::erfc(d / (sigma * std::sqrt(2.0f))) : std::clamp(0.5f - d, 0.0f, 1.0f);
            const auto a = static_cast<uint32_t>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255));
            pixels[static_cast<size_t>(y) * size + x] = (a << 24) | 0x00FFFFFFu;
        }
    }
    BoxTexture made;
    // The middle two by two pixels, which a nine-slice stretches, are alike by symmetry.
    made.centreAlpha = static_cast<int>(pixels[static_cast<size_t>(size / 2) * size + size / 2] >> 24);
    made.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
    if (made.texture == nullptr) {
        std::fprintf(stderr, "ui: cannot make a %dx%d box texture: %s\n", size, size, SDL_GetError());
    } else {
        SDL_UpdateTexture(made.texture, nullptr, pixels.data(), size * 4);
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    }
    made_.emplace(key, made);
    return made;
}
