#pragma once

#include <array>

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

class GameObject;

// The two bails of a set of stumps thrown up when the wicket is broken: they fly apart, fall and are
// gone after FLY_TIME, while the stumps show their bails off.
class FlyingBails : public Component {
public:
    static constexpr float FLY_TIME = 0.9f;
    static constexpr float GRAVITY = 9.0f;

    // The two pictures, children of the stumps, hidden while they rest.
    std::array<GameObject*, 2> bails{};
    // Where they start, on top of the stumps (local to this object).
    Vector3 restPosition{};
    // The first bail's start speed; the second flies the mirror way.
    Vector3 speed{1.2f, 2.6f, 0.5f};

    void Fly();
    void Update() override;
    bool flying() const { return age_ < FLY_TIME; }

private:
    void Show(bool on);
    std::array<Vector3, 2> velocity_{};
    float age_ = FLY_TIME;
};
