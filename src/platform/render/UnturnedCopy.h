#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

// Copies a texture, scaled to dst and flipped as asked but not turned, with its colour and alpha
// modulation left at white. On SDL's software renderer a scaled copy that blends goes through its
// slowest path, pixel by pixel, and a flipped one builds three scratch pictures every time. Here it is
// stretched without blending into a kept scratch picture, flipped there by rows of our own, and then
// blended one to one: several times faster, the pixels of SDL's own copy but for the rounding of the
// blend (a step or two), and no allocation. The stretch reads a kept twin of the texture that never
// blends, so the texture's own blend mode is never switched: SDL forgets and rebuilds a picture's blit
// setup, with an allocation, each time it changes. Elsewhere, or where a flipped or uneven copy does
// not fit in the output, it is a plain copy.
class UnturnedCopy {
public:
    explicit UnturnedCopy(SDL_Renderer* renderer);
    ~UnturnedCopy();
    UnturnedCopy(const UnturnedCopy&) = delete;
    UnturnedCopy& operator=(const UnturnedCopy&) = delete;

    bool software() const { return software_; }
    // Whether SDL draws this renderer with the processor, by its own software renderer.
    static bool OnSoftwareRenderer(SDL_Renderer* renderer);
    // Whether dst lies wholly in the output. SDL stretches a flipped or turned copy into a scratch
    // picture of its full size first, unclipped: a figure at the camera's nose would take megabytes.
    bool Fits(const SDL_FRect& dst) const;
    // Whether a copy reaching past the output's edge is stretched here too: on whole pixels and no
    // larger than the output. SDL itself stretches such a copy into a new scratch picture and blends
    // that, allocating every time; the kept scratch does the same without.
    bool PastEdge(const SDL_FRect& dst) const;
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, int flip);

private:
    struct Twin {
        SDL_Texture* texture = nullptr;
        uint64_t lastUse = 0;
        long pixels = 0;
    };

    // The texture's twin that never blends, made on first use.
    SDL_Texture* TwinOf(SDL_Texture* texture);
    SDL_Texture* MakeTwin(SDL_Texture* texture);
    bool Stretch(SDL_Texture* twin, const SDL_Rect& source, const SDL_FRect& dst, int flip);
    bool EnsureScratch(int w, int h);
    void ForgetUnused();
    // Drops the least lately used twins until those kept fit the budget.
    void KeepWithinBudget();

    SDL_Renderer* renderer_;
    bool software_ = false;
    SDL_Texture* scratch_ = nullptr;
    int scratchW_ = 0;
    int scratchH_ = 0;
    uint64_t copies_ = 0;
    long twinPixels_ = 0;
    std::vector<Uint32> flipped_;
    // Keyed by the texture's mark. A texture is marked once, by its user data, with a
    // number never reused: a new texture at a freed one's address carries no mark, so it never finds
    // the old one's twins.
    std::unordered_map<uint64_t, Twin> twins_;
};
