#pragma once

#include <SDL.h>

#include <array>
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
    // In the texture's own colour and alpha mods. A stretched copy is stretched whole into a scratch
    // picture and copied one to one from there: a clip then cuts it at the very pixels it would
    // show unclipped (SDL's own stretch moves its samples where a clip cuts it).
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, int flip);
    // A copy turned clockwise by angle degrees about centre (from dst's corner), in the texture's own
    // colour and alpha modulation, to the pixels SDL's software renderer gives it: stretched in the
    // kept scratch, turned in kept memory (PixelTurn), and blended one to one from a kept picture,
    // where SDL makes three scratch surfaces every time. A copy asked turned by no angle is SDL's too
    // (it goes the same way). False, drawing nothing, where it is left to SDL: another renderer, a
    // quarter turn, a blend other than alpha, or a picture larger than the output.
    bool Turn(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, double angle,
              SDL_FPoint centre);

private:
    struct Twin {
        SDL_Texture* texture = nullptr;
        uint64_t lastUse = 0;
        long pixels = 0;
    };

    // The texture's twin that never blends, made on first use.
    SDL_Texture* TwinOf(SDL_Texture* texture);
    SDL_Texture* MakeTwin(SDL_Texture* texture);
    bool Stretch(SDL_Texture* twin, const SDL_Rect& source, const SDL_FRect& dst, int flip, SDL_Color tint);
    bool EnsureScratch(int w, int h);
    // The twin's source stretched without blending into the scratch's corner (w x h), the scratch
    // left the target; false if it cannot be (the caller restores the target).
    bool StretchIntoScratch(SDL_Texture* twin, const SDL_Rect& source, int w, int h);
    // The stretched picture (w x h) read back from the scratch into turnFrom_.
    bool StretchAndRead(SDL_Texture* twin, const SDL_Rect& source, int w, int h);
    // The kept picture a turned copy is drawn from, at least w x h: one for each kind of modulation
    // (colour, alpha, both, neither), as SDL forgets a picture's blit setup when its kind changes.
    SDL_Texture* TurnedPicture(int kind, int w, int h);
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
    std::vector<Uint32> turnFrom_;
    std::vector<Uint32> turned_;
    struct Kept {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
    };
    std::array<Kept, 4> turnedPictures_{};
    // Keyed by the texture's mark. A texture is marked once, by its user data, with a
    // number never reused: a new texture at a freed one's address carries no mark, so it never finds
    // the old one's twins.
    std::unordered_map<uint64_t, Twin> twins_;
};
