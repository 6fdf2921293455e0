#include "levels/PickupBob.h"

#include <cmath>
#include <numbers>

#include "core/MotionSetting.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void PickupBob::Start() {
    still_ = MotionReduced(scene()) || period <= 0 || height <= 0;
}

void PickupBob::LateUpdate() {
    const Transform* parent = transform().parent();
    const Camera* camera = Camera::Main(scene());
    if (still_ || parent == nullptr || camera == nullptr) return;
    age_ += scene().time().deltaTime;
    const float wave = std::sin(2 * std::numbers::pi_v<float> * age_ / period);
    // Along the view's up, whatever the camera's pitch: seen from high above, a bob in the world's
    // up would only swell and shrink the picture.
    const float reach = height * pictureHeight * std::fabs(transform().lossyScale().y);
    transform().SetPosition(parent->position() + camera->Projection().Up() * (reach * wave));
}
