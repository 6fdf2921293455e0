/*
 * Cuts convex camera-space polygons against five planes, one after another. The constructor turns
 * focal length and screen size into two slopes, Side measures a point against a plane, and Outside
 * packs the results into bits. Clip uses those bits to accept or reject a polygon at once and cuts
 * only the rest.
 */
#include "platform/render/ViewClipper.h"

#include <array>

namespace {

// Near, then the sides: right, left, top, bottom.
constexpr int PLANES = 5;

// Signed distance-like value of a camera-space point to one plane; >= 0 is inside.
float Side(int plane, const Vector3& p, float near, float tanX, float tanY) {
    switch (plane) {
        case 0:
            return p.z - near;
        case 1:
            return p.z * tanX - p.x;
        case 2:
            return p.z * tanX + p.x;
        case 3:
            return p.z * tanY - p.y;
        default:
            return p.z * tanY + p.y;
    }
}

}  // namespace

ViewClipper::ViewClipper(const CameraProjection& view, float guard) : near_(view.nearClip) {
    const float f = view.FocalLength();
    // Half the screen over the focal length is the slope of its edge. With a width of 800, f 400
    // and guard 1.25, tanX_ is 1.25, so at z 2 a point is inside up to x 2.5.
    tanX_ = view.screen.x * 0.5f / f * guard;
    tanY_ = view.screen.y * 0.5f / f * guard;
}

unsigned ViewClipper::Outside(const Vector3& p) const {
    unsigned outside = 0;
    for (int plane = 0; plane < PLANES; ++plane) {
        if (Side(plane, p, near_, tanX_, tanY_) < 0) outside |= 1u << plane;
    }
    return outside;
}

int ViewClipper::Clip(const ClipVertex* in, int n, ClipVertex* out) const {
    if (n < 3 || n > MAX_IN) return 0;
    // Most polygons lie wholly inside every plane, or wholly outside one: those need no cutting.
    unsigned outsideAll = ~0u;
    unsigned outsideAny = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned outside = Outside(in[i].p);
        // A bit survives the AND only if every corner is outside that plane; the OR keeps a bit
        // that even one corner sets.
        outsideAll &= outside;
        outsideAny |= outside;
    }
    if (outsideAll != 0) return 0;
    if (outsideAny == 0) {
        for (int i = 0; i < n; ++i) out[i] = in[i];
        return n;
    }
    // Each pass reads one buffer and writes the other, then they swap. A convex polygon gains at
    // most one corner per plane, so 11 corners can become 16, and out needs room for that many.
    std::array<ClipVertex, MAX_OUT> a;
    std::array<ClipVertex, MAX_OUT> b;
    int count = n;
    for (int i = 0; i < n; ++i) a[i] = in[i];
    ClipVertex* src = a.data();
    ClipVertex* dst = b.data();
    for (int plane = 0; plane < PLANES; ++plane) {
        int written = 0;
        for (int i = 0; i < count; ++i) {
            const ClipVertex& cur = src[i];
            const ClipVertex& next = src[(i + 1) % count];
            const float dc = Side(plane, cur.p, near_, tanX_, tanY_);
            const float dn = Side(plane, next.p, near_, tanX_, tanY_);
            if (dc >= 0 && written < MAX_OUT) dst[written++] = cur;
            if ((dc >= 0) != (dn >= 0) && written < MAX_OUT) {
                // The signs differ here, so the divisor is not zero. With dc 3 and dn -1 the new
                // corner lies 3 / 4 = 0.75 of the way from cur to next.
                dst[written++] = ClipVertex::Lerp(cur, next, dc / (dc - dn));
            }
        }
        count = written;
        // Fewer than three corners enclose no area, so nothing is left to draw.
        if (count < 3) return 0;
        ClipVertex* t = src;
        src = dst;
        dst = t;
    }
    for (int i = 0; i < count; ++i) out[i] = src[i];
    return count;
}
