#include "field/CameraShake.h"

#include <cmath>
#include <numbers>

#include "core/MotionSetting.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

namespace {

// The second axis swings at another rate and phase, so the view wanders rather than nods.
constexpr float SECOND_RATE = 1.37f;
constexpr float SECOND_PHASE = 1.9f;

}  // namespace

void CameraShake::Awake() {
    if (camera == nullptr) camera = gameObject().GetComponent<Camera>();
}

void CameraShake::Shake() {
    if (MotionReduced(scene())) return;
    elapsed_ = 0;
}

void CameraShake::Update() {
    if (!shaking()) return;
    elapsed_ += scene().time().deltaTime;
    if (!shaking() || camera == nullptr || time <= 0) {
        Settle();
        return;
    }
    // Dies away quadratically: a hard knock that settles.
    const float left = 1.0f - elapsed_ / time;
    const float size = turn * left * left;
    const float w = 2.0f * std::numbers::pi_v<float> * frequency * elapsed_;
    camera->viewTurn = {size * std::sin(w), size * std::sin(SECOND_RATE * w + SECOND_PHASE), 0};
}

void CameraShake::OnDisable() {
    Settle();
}

void CameraShake::Settle() {
    elapsed_ = 1e9f;
    if (camera != nullptr) camera->viewTurn = {};
}
