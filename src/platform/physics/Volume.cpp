/*
 * Turns colliders into world-space volumes and tests one volume's straight path against another.
 * Sweep grows the still volume by the mover's size and treats the mover as a point, then solves a
 * quadratic for spheres or clips against three slabs for boxes. It reports the first touch and,
 * where the path ends too deep, an end centre moved back to the surface. Skin widens the touch
 * test but not the push.
 */
#include "platform/physics/Volume.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/Transform.h"

namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float Axis(Vector3 v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

void SetAxis(Vector3& v, int i, float value) {
    (i == 0 ? v.x : i == 1 ? v.y : v.z) = value;
}

Vector3 UnitAxis(int i, float sign) {
    Vector3 v{};
    SetAxis(v, i, sign);
    return v;
}

// Only x, y and z are summed, so w = 1 and w = -1, which are the same rotation, both pass.
bool IsIdentity(const Quaternion& q) {
    return std::fabs(q.x) + std::fabs(q.y) + std::fabs(q.z) < 1e-6f;
}

}  // namespace

Volume Volume::Of(const Collider& c) {
    Volume v;
    const Transform& t = c.transform();
    v.shape = c.shape();
    v.center = t.TransformPoint(c.center);
    // Mirrored objects have negative scale, but half extents must be positive for the face tests
    // in Sweep.
    const Vector3 scale = Abs(t.lossyScale());
    if (const auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        v.half = Vector3::Scale(Abs(box->size), scale) * 0.5f;
        v.rotation = t.rotation();
        v.rotated = !IsIdentity(v.rotation);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        // The largest axis wins, so the shape stays a sphere: radius 0.5 under scale (1, 2, 1)
        // becomes 1.
        v.radius = std::fabs(sphere->radius) * std::max({scale.x, scale.y, scale.z});
        v.half = {v.radius, v.radius, v.radius};
    }
    return v;
}

Volume::Contact Volume::Sweep(const Volume& mover, Vector3 from, Vector3 to, float skin) const {
    Contact out;
    if (shape == Collider::Shape::Sphere) {
        const float r =
            radius + (mover.shape == Collider::Shape::Sphere ? mover.radius : mover.half.Magnitude());
        const float reach = r + skin;
        const Vector3 d = to - from;
        const Vector3 m = from - center;
        const float a = Vector3::Dot(d, d);
        const float c = Vector3::Dot(m, m) - reach * reach;
        float t = 0;
        // Starting outside, t is the earlier root of a t² + 2 b t + c = 0. With reach 1, going
        // from z = -3 to z = 1 past a centre at 0 gives a = 16, b = -12, c = 8, so t = (12 - 4) /
        // 16 = 0.5. A start within reach keeps t = 0.
        if (c > 0) {
            if (a < 1e-12f) return out;
            const float b = Vector3::Dot(m, d);
            const float disc = b * b - a * c;
            if (b >= 0 || disc < 0) return out;
            t = (-b - std::sqrt(disc)) / a;
            if (t > 1) return out;
        }
        out.touching = true;
        out.t = t;
        const Vector3 offset = to - center;
        const float dist = offset.Magnitude();
        out.normal = dist > 1e-6f ? offset / dist : Vector3{0, 1, 0};
        out.pushed = dist < r;
        out.resolved = out.pushed ? center + out.normal * r : to;
        return out;
    }

    // Boxes: slabs in the box's own frame, grown by the mover's extent along each local axis.
    const Quaternion inv = rotation.Inverse();
    const Vector3 p0 = rotated ? inv * (from - center) : from - center;
    const Vector3 p1 = rotated ? inv * (to - center) : to - center;
    Vector3 grow = mover.half;
    // Seen from a frame turned 45 degrees about y, half extents (1, 1, 1) need (1.41, 1, 1.41). A
    // sphere is equally wide in every direction and needs no turning.
    if (rotated && mover.shape == Collider::Shape::Box) {
        grow = Abs(inv * Vector3{mover.half.x, 0, 0}) + Abs(inv * Vector3{0, mover.half.y, 0}) +
               Abs(inv * Vector3{0, 0, mover.half.z});
    }
    const Vector3 h = half + grow;
    const Vector3 d = p1 - p0;
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    float entrySign = 1;
    for (int i = 0; i < 3; ++i) {
        const float hi = Axis(h, i) + skin;
        const float start = Axis(p0, i);
        const float di = Axis(d, i);
        // With no travel along this axis a division would blow up, so the start alone decides.
        if (std::fabs(di) < 1e-9f) {
            if (start < -hi || start > hi) return out;
            continue;
        }
        float t1 = (-hi - start) / di;
        float t2 = (hi - start) / di;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tMin) {
            tMin = t1;
            entryAxis = i;
            entrySign = di > 0 ? -1.0f : 1.0f;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return out;
    }
    if (tMin > 1 || tMax < 0) return out;
    out.touching = true;
    out.t = std::max(0.0f, tMin);

    Vector3 end = p1;
    int axis = entryAxis;
    float sign = entrySign;
    if (tMin <= 0 || axis < 0) {
        // Started inside: leave by the nearest face from where the sweep ends.
        float best = std::numeric_limits<float>::infinity();
        for (int i = 0; i < 3; ++i) {
            const float depth = Axis(h, i) - std::fabs(Axis(p1, i));
            if (depth < best) {
                best = depth;
                axis = i;
                sign = Axis(p1, i) >= 0 ? 1.0f : -1.0f;
            }
        }
    }
    const float face = Axis(h, axis);
    // Measured from the entry side, so a path that ran right through is pushed too: entering by
    // the -x face with h = 1.5 and ending at x = 3 gives -3 < 1.5, and the end goes back to -1.5.
    if (sign * Axis(end, axis) < face) {
        SetAxis(end, axis, sign * face);
        out.pushed = true;
    }
    const Vector3 localNormal = UnitAxis(axis, sign);
    out.normal = rotated ? rotation * localNormal : localNormal;
    out.resolved = out.pushed ? (rotated ? rotation * end : end) + center : to;
    return out;
}
