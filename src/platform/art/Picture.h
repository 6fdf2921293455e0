#pragma once

#include <cstdint>
#include <vector>

// A picture made by our own art code: straight-alpha RGBA pixels, row by row from the top.
// The pivot is the point that sits on the object's position, as fractions of the size
// (0.5, 0 = the middle of the bottom edge, where a figure stands).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    // How many pixels make one world unit when drawn as a world sprite.
    float pixelsPerUnit = 100.0f;
    // Bumped when the pixels change, so drawing code can refresh its copy.
    uint32_t version = 1;
    // Every pixel is fully opaque (a frame of a clip): drawn without blending.
    bool opaque = false;
};
