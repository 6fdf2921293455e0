#pragma once

#include "platform/runtime/Vector3.h"

// A corner of a shape on its way to the screen: a camera-space point with its texture coordinates
// and straight-alpha colour, all of which are interpolated when the shape is clipped.
struct ClipVertex {
    Vector3 p{};
    float u = 0, v = 0;
    float r = 1, g = 1, b = 1, a = 1;

    static ClipVertex Lerp(const ClipVertex& x, const ClipVertex& y, float t) {
        return {Vector3::Lerp(x.p, y.p, t), x.u + (y.u - x.u) * t, x.v + (y.v - x.v) * t,
                x.r + (y.r - x.r) * t,      x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
};
