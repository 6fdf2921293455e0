/*
 * Each late update measures how tall the picture would be at its own scale and enlarges that scale
 * when the height falls short of the wanted share of the screen. The own scale is read once, in
 * Start, and each new scale is computed from it, so the enlargement does not compound from frame
 * to frame.
 */
#include "platform/render/ScreenSizeFloor.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Transform.h"

void ScreenSizeFloor::Start() {
    ownScale_ = transform().localScale;
    started_ = true;
}

Camera* ScreenSizeFloor::FindCamera() {
    // The main camera lives as long as the scene; a figure is made and dropped every over.
    if (camera_ == nullptr) camera_ = Camera::Main(scene());
    return camera_;
}

float ScreenSizeFloor::OwnScreenHeight(const Camera& camera, bool withParentScale) const {
    const CameraProjection p = camera.Projection();
    const float depth = p.ToCameraSpace(transform().position()).z;
    if (depth <= 1e-3f) return 0.0f;
    const Transform* parent = transform().parent();
    const float parentScale = parent != nullptr && withParentScale ? std::fabs(parent->lossyScale().y) : 1.0f;
    // At a focal length of 800, a picture 1 unit high at depth 20 is 40 pixels tall.
    return p.FocalLength() * worldHeight * std::fabs(ownScale_.y) * parentScale / depth;
}

void ScreenSizeFloor::LateUpdate() {
    if (!started_) Start();
    Camera* camera = FindCamera();
    if (camera == nullptr || minScreenFraction <= 0.0f) return;
    const float own = OwnScreenHeight(*camera, !followParentScale);
    const float wanted = minScreenFraction * scene().screenSize().y;
    // With 40 pixels of its own and 60 wanted, the scale grows by 1.5.
    const float grow = own > 0.0f && own < wanted ? wanted / own : 1.0f;
    transform().localScale = ownScale_ * grow;
}

float ScreenSizeFloor::ScreenHeight() const {
    const Camera* camera = camera_ != nullptr ? camera_ : Camera::Main(scene());
    if (camera == nullptr) return 0.0f;
    const float own = OwnScreenHeight(*camera);
    const float ownY = std::fabs(ownScale_.y);
    return ownY > 0.0f ? own * std::fabs(transform().localScale.y) / ownY : 0.0f;
}
