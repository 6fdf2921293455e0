#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

class Camera;
class CameraScript;

// The view holds still for a few frames when the camera starts following a shot, so the contact (the
// bat, the ball, the burst) is seen before the view takes off after the ball. Only the drawn view
// holds: the camera itself, its six trigger and its follow move as always.
class ContactHold : public Component {
public:
    // Frames the drawn view stays where it was when the follow starts.
    int frames = 2;
    Camera* camera = nullptr;
    CameraScript* script = nullptr;

    void Awake() override;
    void LateUpdate() override;
    bool holding() const { return left_ > 0; }

private:
    std::string lastState_;
    Vector3 last_{};
    Vector3 anchor_{};
    int left_ = 0;
};
