/*
 * Scans pictures pixel by pixel for the bounds of what shows and for the amount of one colour. A
 * pixel is a 32-bit word with alpha in the top byte, then red, green and blue.
 */
#include "PictureChecks.h"

#include <algorithm>
#include <cstdlib>

PictureChecks::Box PictureChecks::OpaqueBox(const Picture& p, uint32_t minAlpha) {
    // Starts inside out, so the first hit sets all four edges and a picture with no hit stays
    // empty().
    Box box{p.width, p.height, -1, -1};
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if ((p.pixels[static_cast<size_t>(y) * p.width + x] >> 24) < minAlpha) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

int PictureChecks::CountNear(const Picture& p, const Color& c, int tolerance) {
    const int r = static_cast<int>(c.r * 255 + 0.5f), g = static_cast<int>(c.g * 255 + 0.5f),
              b = static_cast<int>(c.b * 255 + 0.5f);
    int count = 0;
    for (uint32_t px : p.pixels) {
        // Skips soft edges, whose colour need not be the plain paint.
        if ((px >> 24) < 250) continue;
        const int pr = (px >> 16) & 0xFF, pg = (px >> 8) & 0xFF, pb = px & 0xFF;
        if (std::abs(pr - r) <= tolerance && std::abs(pg - g) <= tolerance && std::abs(pb - b) <= tolerance) {
            ++count;
        }
    }
    return count;
}
