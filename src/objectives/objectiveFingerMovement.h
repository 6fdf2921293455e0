#pragma once

#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

// The finger that points at the level screen's objective button once, after the first full set of
// objectives: it taps towards the button until DeactivateFinger (or the button) sends it away.
class objectiveFingerMovement : public Component {
public:
    // Local x of the finger at the near and far ends of its tap, in pixels, and the times.
    float nearX = -150;
    float farX = -130;
    float stepTime = 0.15f;
    float restTime = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void DeactivateFinger();

private:
    Sequence seq_;
};
