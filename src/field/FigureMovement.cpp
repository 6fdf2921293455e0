#include "field/FigureMovement.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

namespace {
constexpr float MIN_SPEED = 0.01f;
}  // namespace

void FigureMovement::Start() {
    defaultPos_ = transform().position();
}

void FigureMovement::MoveTo(Vector3 pos) {
    MoveTo(pos, nullptr);
}

void FigureMovement::MoveTo(Vector3 pos, callback cb) {
    moveTween_.Kill();
    cb_ = std::move(cb);
    target_ = Vector3{pos.x, transform().localScale.y * 0.5f, pos.z};
    const float duration = Vector3::Distance(transform().position(), target_) / std::max(speed, MIN_SPEED);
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

void FigureMovement::StopNow() {
    MoveTo(transform().position());
}

void FigureMovement::MoveToDefault() {
    MoveTo(defaultPos_);
}
