#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

class Camera;

// Keeps a picture at least a given height on the screen: seen from far away it is drawn larger (its
// object's scale grows, about the picture's pivot), seen from close by it keeps its own scale. It changes
// nothing but the drawing: colliders and positions live on other objects.
class ScreenSizeFloor : public Component {
public:
    // The picture's height in world units at its object's own scale of 1.
    float worldHeight = 1.0f;
    // The least height on the screen, as a fraction of the screen's height; 0 turns the floor off.
    float minScreenFraction = 0.0f;
    // The parent's own animation of its scale (a pop as it appears, a swell as it goes) shows on top
    // of the floor instead of being made up for.
    bool followParentScale = false;

    void Start() override;
    void LateUpdate() override;
    // The picture's height on the screen now, in pixels (0 when it is behind the camera).
    float ScreenHeight() const;

private:
    Vector3 ownScale_{1, 1, 1};
    bool started_ = false;
    Camera* camera_ = nullptr;

    Camera* FindCamera();
    // Pixels of height at the object's own scale, at its present depth; with the parent's scale or
    // without it.
    float OwnScreenHeight(const Camera& camera, bool withParentScale = true) const;
};
