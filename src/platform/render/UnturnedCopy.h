#pragma once

#include <SDL.h>

// Copies a texture, scaled to dst and flipped as asked but not turned, with its colour and alpha
// modulation left at white. On SDL's software renderer a scaled copy that blends goes through its
// slowest path, pixel by pixel; asked as a half turn flipped both ways (the very same picture) it is
// stretched without blending and then blended one to one, several times faster and to the same
// pixels but for the rounding of the blend (a step or two). Elsewhere, or where it does not fit in
// the output, it is a plain copy.
class UnturnedCopy {
public:
    explicit UnturnedCopy(SDL_Renderer* renderer);

    bool software() const { return software_; }
    // Whether SDL draws this renderer with the processor, by its own software renderer.
    static bool OnSoftwareRenderer(SDL_Renderer* renderer);
    // Whether dst lies wholly in the output. SDL stretches a flipped or turned copy into a scratch
    // picture of its full size first, unclipped: a figure at the camera's nose would take megabytes.
    bool Fits(const SDL_FRect& dst) const;
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, int flip) const;

private:
    SDL_Renderer* renderer_;
    bool software_ = false;
};
