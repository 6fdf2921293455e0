#pragma once

#include "platform/runtime/Vector2.h"

// An axis-aligned rectangle on the screen: x, y is the bottom-left corner, y goes up.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const ScreenRect&) const = default;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, so a tap on the border of a button still presses it.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }
    // By fractions of a screen of this size, measured from the bottom-left corner.
    static constexpr ScreenRect FromFractions(Vector2 screen, float fx, float fy, float fw, float fh) {
        return {fx * screen.x, fy * screen.y, fw * screen.x, fh * screen.y};
    }
};
