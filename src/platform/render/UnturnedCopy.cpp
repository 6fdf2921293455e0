/*
 * Draws an unrotated copy of a texture by one of two routes. The constructor settles once whether
 * the renderer is SDL's software one; Copy takes the half-turn route only when that holds, the
 * size changes and the target passes Fits.
 */
#include "platform/render/UnturnedCopy.h"

#include <string_view>

UnturnedCopy::UnturnedCopy(SDL_Renderer* renderer)
    : renderer_(renderer), software_(OnSoftwareRenderer(renderer)) {}

bool UnturnedCopy::OnSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
           std::string_view(info.name) == "software";
}

bool UnturnedCopy::Fits(const SDL_FRect& dst) const {
    int w = 0;
    int h = 0;
    if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    // Touching the edge still fits: on an output 800 wide, x 700 with a width of 100 passes and
    // 101 does not.
    return dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= static_cast<float>(w) &&
           dst.y + dst.h <= static_cast<float>(h);
}

void UnturnedCopy::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, int flip) const {
    if (renderer_ == nullptr || texture == nullptr) return;
    int w = 0;
    int h = 0;
    if (source != nullptr) {
        w = source->w;
        h = source->h;
    } else {
        // Without a source rectangle the whole texture is copied, so its full size is compared
        // with dst.
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    }
    // One to one, the software renderer blends quickly anyway.
    const bool scaled = static_cast<float>(w) != dst.w || static_cast<float>(h) != dst.h;
    if (!software_ || !scaled || !Fits(dst)) {
        SDL_RenderCopyExF(renderer_, texture, source, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // A half turn about the middle is both flips: flipping both ways again undoes it.
    const SDL_FPoint middle{dst.w * 0.5f, dst.h * 0.5f};
    const int both = SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    // The exclusive or toggles both flip bits, so a requested mirror survives the turn: 0 (none)
    // becomes 3, and 1 (horizontal) becomes 2 (vertical).
    SDL_RenderCopyExF(renderer_, texture, source, &dst, 180, &middle,
                      static_cast<SDL_RendererFlip>(flip ^ both));
}
