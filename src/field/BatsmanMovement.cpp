/*
 * Moves one runner at a time along a straight tween whose speed is common to the pair. Each new
 * move replaces the running one, and the callback given to MoveTo goes along with its tween.
 */
#include "field/BatsmanMovement.h"

#include <utility>

#include "field/StraightMove.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void BatsmanMovement::Awake() {
    for (const auto& object : scene().objects()) {
        if (object->destroyed() || object.get() == &gameObject()) continue;
        if (auto* other = object->GetComponent<BatsmanMovement>(); other != nullptr && other->speed_) {
            speed_ = other->speed_;
            break;
        }
    }
    if (!speed_) speed_ = std::make_shared<float>(START_SPEED);
    // ResetSpeed returns to the shared value found at this moment, not to START_SPEED as such.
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
    // The old tween must go first, or two would drive the same transform.
    moveTween_.Kill();
    target_ = Vector3{pos.x, RUN_HEIGHT, pos.z};
    moveTween_ = StartStraightMove(transform(), target_, GetSpeed(), Ease::Linear, cb_);
}

void BatsmanMovement::StopNow() {
    moveTween_.Kill();
    cb_ = nullptr;
    target_ = transform().position();
}

void BatsmanMovement::MoveToDefault() {
    cb_ = nullptr;
    // Must come before StartMove, which reads the speed when it builds the tween.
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
