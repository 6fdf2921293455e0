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
// not fit in the output, it is a plain copy. What the stretch makes can be kept, in one picture of
// kept copies, for as long as there is room: a figure drawn again at the same size and facing (most
// frames when the camera is still) is only blended, not stretched (nor flipped) again.
class UnturnedCopy {
public:
    // keptHeight: the rows of the picture of kept copies (KEPT_WIDTH wide); 0 keeps none.
    explicit UnturnedCopy(SDL_Renderer* renderer, int keptHeight = 0);
    static constexpr int KEPT_WIDTH = 1024;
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
    // In the texture's own colour and alpha mods, which go on the stretched copy's last step (a
    // stretched copy is made whole and copied one to one from there, so a clip cuts it at the very
    // pixels it would show unclipped).
    // Where the copy lands against the output: wholly inside, partly, nowhere; or partly while
    // larger than the output.
    enum class Reach { Inside, Partly, Outside, Larger };
    Reach ReachOf(const SDL_FRect& dst) const;
    // With reachPast, any copy that reaches past the output's edge is stretched here too (its stretch
    // made whole, then blended cut at the edge) as long as it is no larger than the output.
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, int flip,
              bool reachPast = false);

    // Stretched copies found kept, and made, so far.
    uint64_t keptHits() const { return keptHits_; }
    uint64_t keptMade() const { return keptMade_; }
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

    // One stretched copy in the picture of kept copies: what it was made from and where it lies.
    struct Stretched {
        uint64_t mark = 0;  // 0: an empty slot
        SDL_Rect source{};
        int w = 0;
        int h = 0;
        int flip = 0;
        SDL_Rect at{};
    };

    // The texture's twin that never blends, made on first use.
    SDL_Texture* TwinOf(SDL_Texture* texture);
    SDL_Texture* MakeTwin(SDL_Texture* texture);
    bool Stretch(uint64_t mark, SDL_Texture* twin, const SDL_Rect& source, const SDL_FRect& dst, int flip,
                 SDL_Color tint);
    // The kept copy of the twin's source stretched to w x h with that flip, made when missing; null
    // when it cannot be kept (too large, or no picture for them).
    const Stretched* KeptCopy(uint64_t mark, SDL_Texture* twin, const SDL_Rect& source, int w, int h,
                              int flip);
    // Stretches the twin's source into a region of a target picture, flipped as asked.
    bool StretchInto(SDL_Texture* target, const SDL_Rect& region, SDL_Texture* twin, const SDL_Rect& source,
                     int flip);
    void ForgetKept();
    // A one to one copy of region in from's pixels, in the tint asked; from's mods are left plain.
    void CopyTinted(SDL_Texture* from, const SDL_Rect& region, const SDL_Rect& at, SDL_Color tint);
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
    // The kept copies: one picture filled shelf by shelf, and a fixed table of what lies where (open
    // addressing, never growing); both start afresh when either is full.
    SDL_Texture* keptPicture_ = nullptr;
    int keptHeight_ = 0;
    bool keptUnavailable_ = false;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfH_ = 0;
    std::vector<Stretched> kept_;
    size_t keptCount_ = 0;
    uint64_t keptHits_ = 0;
    uint64_t keptMade_ = 0;
};
