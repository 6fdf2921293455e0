#include "field/BatsmanMovement.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

namespace {
// A zero speed would make an endless move; the runners never stand still on purpose.
constexpr float MIN_SPEED = 0.01f;
}  // namespace

void BatsmanMovement::Awake() {
    for (const auto& object : scene().objects()) {
        if (object->destroyed() || object.get() == &gameObject()) continue;
        if (auto* other = object->GetComponent<BatsmanMovement>(); other != nullptr && other->speed_) {
            speed_ = other->speed_;
            break;
        }
    }
    if (!speed_) speed_ = std::make_shared<float>(START_SPEED);
    baseSpeed_ = *speed_;
}

void BatsmanMovement::Start() {
    defaultPos_ = transform().position();
}

void BatsmanMovement::MoveTo(Vector3 pos) {
    cb_ = nullptr;
    StartMove(pos);
}

void BatsmanMovement::MoveTo(Vector3 pos, callback cb) {
    cb_ = std::move(cb);
    StartMove(pos);
}

void BatsmanMovement::StartMove(Vector3 pos) {
    moveTween_.Kill();
    target_ = Vector3{pos.x, RUN_HEIGHT, pos.z};
    const float duration =
        Vector3::Distance(transform().position(), target_) / std::max(GetSpeed(), MIN_SPEED);
    moveTween_ = scene()
                     .tweens()
                     .Move(transform(), target_, duration)
                     .SetEase(Ease::Linear)
                     .SetTarget(&gameObject())
                     .OnComplete([this] {
                         callback done = std::move(cb_);
                         cb_ = nullptr;
                         if (done) done();
                     });
}

void BatsmanMovement::StopNow() {
    moveTween_.Kill();
    cb_ = nullptr;
    target_ = transform().position();
}

void BatsmanMovement::MoveToDefault() {
    cb_ = nullptr;
    ResetSpeed();
    StartMove(defaultPos_);
}

void BatsmanMovement::SetSpeed(float s) {
    if (!speed_) return;
    *speed_ = *speed_ < maxSpeed ? s : maxSpeed;
}

void BatsmanMovement::ResetSpeed() {
    if (speed_) *speed_ = baseSpeed_;
}

float BatsmanMovement::GetSpeed() const {
    return speed_ ? *speed_ : START_SPEED;
}
