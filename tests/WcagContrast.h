#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/runtime/Color.h"

// Contrast of two colours as the accessibility guidelines measure it (WCAG 2): 1 to 21, and 4.5 for
// body text.
namespace Wcag {

// Relative luminance of an sRGB colour.
inline double Luminance(const Color& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

inline double Contrast(const Color& a, const Color& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A pixel of a Picture (0xAARRGGBB) as an opaque colour.
inline Color FromPixel(uint32_t p) {
    return {((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f, 1};
}

}  // namespace Wcag
