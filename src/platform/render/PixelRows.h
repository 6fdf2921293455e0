#pragma once

#include <cstdint>

#include <SDL.h>

// Fills rectangles of a 0xAARRGGBB picture in memory to the very pixels SDL's software renderer would
// give them: an opaque fill writes the colour, a blended one mixes it in by SDL's own arithmetic.
// SDL fills each rectangle with streaming stores and a fence, some 300 ns a rectangle before the first
// pixel; the ground of a wide view is thousands of short rows.
class PixelRows {
public:
    PixelRows(void* pixels, int pitchBytes, int width, int height);

    // mode: SDL_BLENDMODE_NONE or SDL_BLENDMODE_BLEND (others are filled as NONE would be).
    void Fill(const SDL_Rect* rects, int count, SDL_Color colour, SDL_BlendMode mode);

private:
    uint8_t* pixels_;
    int pitch_;
    int width_;
    int height_;
};
