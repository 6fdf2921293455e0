#pragma once

#include <array>
#include <cstdint>

#include <SDL.h>

// Fills a rectangle with a see-through colour on SDL's software renderer. SDL blends a fill pixel
// by pixel, a few nanoseconds each: a full-screen dim took 3 ms. A one-to-one copy of an opaque strip
// of that colour, with the fill's alpha set on it, goes through SDL's blitter for one alpha over a
// whole picture instead, about five times as fast. The pixels covered are the same; the blend rounds
// a step or two differently. Small fills, opaque ones and other renderers are left to SDL's fill.
class SeeThroughFill {
public:
    explicit SeeThroughFill(SDL_Renderer* renderer);
    SeeThroughFill(const SeeThroughFill&) = delete;
    SeeThroughFill& operator=(const SeeThroughFill&) = delete;
    ~SeeThroughFill();

    // Fills where SDL_RenderFillRect would, blending as the draw blend mode does; false when this is
    // not worth it or not possible here, and nothing was drawn.
    bool Fill(const SDL_Rect& rect, SDL_Color colour);

    // Fills smaller than this many pixels cost SDL little either way.
    static constexpr int MIN_AREA = 4096;
    // Lines in a strip: a fill is copied a strip's height at a time.
    static constexpr int STRIP_LINES = 32;

private:
    struct Strip {
        SDL_Texture* texture = nullptr;
        uint32_t rgb = 0;
        int width = 0;
        uint64_t lastUse = 0;
    };
    SDL_Texture* StripFor(uint32_t rgb, int width);

    SDL_Renderer* renderer_;
    bool software_ = false;
    // The last few colours: dims and flashes come back every over.
    std::array<Strip, 4> strips_{};
    uint64_t uses_ = 0;
};
