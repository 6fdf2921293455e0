#include "platform/render/SeeThroughFill.h"

#include <algorithm>
#include <vector>

#include "platform/render/UnturnedCopy.h"

SeeThroughFill::SeeThroughFill(SDL_Renderer* renderer)
    : renderer_(renderer), software_(UnturnedCopy::OnSoftwareRenderer(renderer)) {}

SeeThroughFill::~SeeThroughFill() {
    for (Strip& s : strips_) {
        if (s.texture != nullptr) SDL_DestroyTexture(s.texture);
    }
}

bool SeeThroughFill::Fill(const SDL_Rect& whole, SDL_Color colour) {
    if (!software_ || colour.a == 0 || colour.a == 255 || whole.w <= 0 || whole.h <= 0) return false;
    if (static_cast<long>(whole.w) * whole.h < MIN_AREA) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    if (mode != SDL_BLENDMODE_BLEND) return false;
    // A scaled output would stretch the strip, SDL's slowest copy.
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    if (scaleX != 1 || scaleY != 1) return false;
    const uint32_t rgb = (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | colour.b;
    SDL_Texture* strip = StripFor(rgb, whole.w);
    if (strip == nullptr) return false;
    SDL_SetTextureAlphaMod(strip, colour.a);
    // Only what a clip lets through: the strip is of one colour, so where its copies start does not
    // change a pixel, and a frame drawn in part does not queue copies for the whole screen.
    SDL_Rect rect = whole;
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        if (SDL_IntersectRect(&whole, &clip, &rect) == SDL_FALSE) return true;
    }
    for (int y = rect.y; y < rect.y + rect.h; y += STRIP_LINES) {
        const int lines = std::min(STRIP_LINES, rect.y + rect.h - y);
        const SDL_Rect source{0, 0, rect.w, lines};
        const SDL_Rect place{rect.x, y, rect.w, lines};
        SDL_RenderCopy(renderer_, strip, &source, &place);
    }
    return true;
}

SDL_Texture* SeeThroughFill::StripFor(uint32_t rgb, int width) {
    ++uses_;
    Strip* oldest = &strips_[0];
    for (Strip& s : strips_) {
        if (s.texture != nullptr && s.rgb == rgb && s.width >= width) {
            s.lastUse = uses_;
            return s.texture;
        }
        if (s.lastUse < oldest->lastUse) oldest = &s;
    }
    // A colour seen before in a narrower strip is made again wider in its place.
    for (Strip& s : strips_) {
        if (s.texture != nullptr && s.rgb == rgb) oldest = &s;
    }
    if (oldest->texture != nullptr) SDL_DestroyTexture(oldest->texture);
    *oldest = {};
    // As wide as the output, so that every fill of the colour can use it.
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    width = std::max(width, outputWidth);
    // Opaque texels (no alpha channel): the copy takes one alpha for the whole strip.
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, STRIP_LINES);
    if (t == nullptr) return nullptr;
    const std::vector<uint32_t> texels(static_cast<size_t>(width) * STRIP_LINES, rgb);
    SDL_UpdateTexture(t, nullptr, texels.data(), width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    *oldest = {t, rgb, width, uses_};
    return t;
}
