#pragma once

#include "platform/render/CameraProjection.h"
#include "platform/render/ClipVertex.h"

// Cuts convex camera-space polygons to what the camera can see (in front of the near plane, and a
// little beyond the screen's edges), so that nothing behind the eye or far off screen is projected.
class ViewClipper {
public:
    // The most corners a clipped polygon can have: the input's plus one per plane.
    static constexpr int MAX_OUT = 16;
    static constexpr int MAX_IN = MAX_OUT - 5;

    // guard widens the side planes (1 = exactly the screen's edges).
    explicit ViewClipper(const CameraProjection& view, float guard = 1.25f);

    // The planes a camera-space point lies outside of, a bit each: a polygon whose corners all share
    // a bit is out of sight, and one whose corners have none is wholly in it.
    unsigned Outside(const Vector3& p) const;

    // Writes the visible part of the polygon (n <= MAX_IN corners) to out; returns its corner count,
    // 0 when nothing is visible.
    int Clip(const ClipVertex* in, int n, ClipVertex* out) const;

private:
    float near_;
    float tanX_;
    float tanY_;
};
