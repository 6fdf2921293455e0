#pragma once

#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

// Makes a pickup pop in when it appears, and vanish when it is collected or cleared away.
class CoolSpawner : public Component {
public:
    static constexpr float COLLECTED_SCALE = 2.0f;

    // The pickup's own scale, read when it starts.
    Vector3 scaleTo{1, 1, 1};
    float scaleDuration = 0.7f;
    // The picture's opacity, faded out on collection; setOpacity shows it.
    float opacity = 1.0f;
    std::function<void(float)> setOpacity;

    void Start() override;
    // Collected (false): grows and fades; cleared (true): shrinks. Destroyed at the end either way.
    void KillThis(bool isDying);

    bool vanishing() const { return vanishing_; }

private:
    bool vanishing_ = false;
};
