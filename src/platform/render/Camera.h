#pragma once

#include "platform/render/CameraProjection.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"

// A perspective camera at its object's transform: at rotation (0, 0, 0) it looks along +z with y up;
// a positive x rotation pitches it down. The scene is drawn through the one tagged "MainCamera".
class Camera : public Component {
public:
    // The vertical field of view, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.05f;
    float farClipPlane = 500.0f;
    // What is seen where nothing is drawn: the sky overhead, fading to horizonColor at the horizon
    // (a horizon colour of alpha 0 leaves the sky plain).
    Color backgroundColor{0.55f, 0.78f, 0.95f, 1.0f};
    Color horizonColor = Color::Clear();
    // Degrees (Euler, like a rotation) added to the drawn view only, for a shake: the object, its
    // colliders and triggers stay where they are.
    Vector3 viewTurn{};
    // World units added to the drawn view's position only, for a hold: the object, its colliders and
    // triggers stay where they are.
    Vector3 viewShift{};

    // Half the vertical field of view, in degrees: the angle the match camera uses to size its view.
    float HalfAngle() const { return fieldOfView * 0.5f; }
    // The camera as it stands now, on the scene's screen.
    CameraProjection Projection() const;
    // Pixels from the bottom-left corner of the scene's screen; z is the depth in front of the camera.
    Vector3 WorldToScreen(Vector3 world) const { return Projection().WorldToScreen(world); }
    // screen.z is the depth in front of the camera.
    Vector3 ScreenToWorld(Vector3 screen) const { return Projection().ScreenToWorld(screen); }

    // The active, enabled Camera on the object tagged "MainCamera", or nullptr.
    static Camera* Main(const Scene& scene);
};
