#pragma once

#include "platform/runtime/Quaternion.h"
#include "platform/runtime/Vector2.h"
#include "platform/runtime/Vector3.h"

// The perspective of one camera pose on one screen, as a value: the maths behind drawing and picking.
// Camera space has x to the right, y up and z forward (away from the eye). Screen points are pixels
// from the bottom-left corner, y up, with the distance along the camera's forward as z.
struct CameraProjection {
    Vector3 position{};
    Quaternion rotation{};
    // The vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClip = 0.05f;
    float farClip = 500.0f;
    Vector2 screen{540, 960};

    // Pixels per world unit at one unit of depth: (screen height / 2) / tan(fov / 2).
    float FocalLength() const;
    Vector3 ToCameraSpace(Vector3 world) const;
    Vector3 FromCameraSpace(Vector3 local) const;
    // z is the depth in front of the camera; a point behind it has z <= 0 and meaningless x, y.
    Vector3 WorldToScreen(Vector3 world) const;
    // screen.z is the depth in front of the camera at which the point is wanted.
    Vector3 ScreenToWorld(Vector3 screen) const;
    // A camera-space point (z > 0) on the screen, pixels from the bottom-left.
    Vector2 CameraToScreen(Vector3 local) const;
    Vector3 Forward() const { return rotation * Vector3{0, 0, 1}; }
    Vector3 Up() const { return rotation * Vector3{0, 1, 0}; }
    Vector3 Right() const { return rotation * Vector3{1, 0, 0}; }
};
