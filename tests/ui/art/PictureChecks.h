#pragma once

#include "platform/art/Picture.h"
#include "platform/runtime/Color.h"

// What a player would see of a picture: where its opaque pixels are and what colours they hold.
struct PictureChecks {
    struct Box {
        int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
        bool empty() const { return right < left; }
        int height() const { return bottom - top + 1; }
    };
    static Box OpaqueBox(const Picture& p, uint32_t minAlpha = 128);
    // Opaque pixels within tolerance (0..255 per channel) of a colour.
    static int CountNear(const Picture& p, const Color& c, int tolerance);
};
