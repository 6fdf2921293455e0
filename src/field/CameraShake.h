#pragma once

#include "platform/runtime/Component.h"

class Camera;

// A short shake of the camera's view (a six): the drawn picture turns a little and settles, while the
// camera itself, its six trigger and everything the match reads of it stay still.
class CameraShake : public Component {
public:
    // The largest turn of the view in degrees, how long the shake lasts (game seconds) and how many
    // times a second it swings.
    float turn = 0.6f;
    float time = 0.4f;
    float frequency = 18.0f;
    // The camera whose view shakes; found on this object when not given.
    Camera* camera = nullptr;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void Shake();
    bool shaking() const { return elapsed_ < time; }

private:
    void Settle();
    float elapsed_ = 1e9f;
};
