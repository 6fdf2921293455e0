/*
 * Converts points between world, camera and screen space. Screen conversions scale by focal length
 * over depth, so ScreenToWorld undoes WorldToScreen for points in front of the eye.
 */
#include "platform/render/CameraProjection.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
}  // namespace

float CameraProjection::FocalLength() const {
    const float half = std::tan(fieldOfView * 0.5f * DEG);
    return half > 1e-6f ? screen.y * 0.5f / half : screen.y * 0.5f;
}

Vector3 CameraProjection::ToCameraSpace(Vector3 world) const {
    return rotation.Inverse() * (world - position);
}

Vector3 CameraProjection::FromCameraSpace(Vector3 local) const {
    return rotation * local + position;
}

Vector2 CameraProjection::CameraToScreen(Vector3 local) const {
    const float f = FocalLength();
    // Depth is held above zero so that a point at or behind the eye does not divide by zero.
    const float z = local.z > 1e-6f ? local.z : 1e-6f;
    // With 60 degrees on a 540 x 960 screen f is about 831, so local (1, 0, 10) lands at x = 270 +
    // 83 = 353.
    return {screen.x * 0.5f + f * local.x / z, screen.y * 0.5f + f * local.y / z};
}

Vector3 CameraProjection::WorldToScreen(Vector3 world) const {
    const Vector3 local = ToCameraSpace(world);
    const Vector2 s = CameraToScreen(local);
    return {s.x, s.y, local.z};
}

Vector3 CameraProjection::ScreenToWorld(Vector3 s) const {
    const float f = FocalLength();
    const Vector3 local{(s.x - screen.x * 0.5f) * s.z / f, (s.y - screen.y * 0.5f) * s.z / f, s.z};
    return FromCameraSpace(local);
}
