#include "field/ContactHold.h"

#include "field/CameraScript.h"
#include "platform/render/Camera.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

void ContactHold::Awake() {
    if (camera == nullptr) camera = gameObject().GetComponent<Camera>();
    if (script == nullptr) script = gameObject().GetComponent<CameraScript>();
    last_ = transform().position();
}

// Runs after the camera's own follow (added after it on the same object), so the place it jumped
// from is the one it stood at by the end of the last frame.
void ContactHold::LateUpdate() {
    if (camera == nullptr || script == nullptr) return;
    const Vector3 now = transform().position();
    if (script->state == "follow" && lastState_ != "follow" && frames > 0) {
        anchor_ = last_;
        left_ = frames;
    }
    if (left_ > 0) {
        camera->viewShift = anchor_ - now;
        --left_;
    } else {
        camera->viewShift = {};
    }
    if (lastState_ != script->state) lastState_ = script->state;
    last_ = now;
}
