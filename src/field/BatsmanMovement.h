#pragma once

#include <memory>

#include "field/IMoveable.h"
#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

// A batsman's mover. Both runners share one speed, so a perfect run speeds up the pair.
class BatsmanMovement : public Component, public IMoveable {
public:
    // The height the runners move at, just above the grass.
    static constexpr float RUN_HEIGHT = 0.12f;
    // The shared speed of a fresh pair, world units per second.
    static constexpr float START_SPEED = 2.0f;

    float maxSpeed = 6.0f;
    // Kept for the batting code's boost; the move itself never reads it.
    float boostInc = 0.3f;
    float threshold = 0.1f;

    void Awake() override;
    void Start() override;

    void MoveTo(Vector3 pos) override;
    void MoveTo(Vector3 pos, callback cb) override;
    void StopNow() override;
    void MoveToDefault() override;
    // Below maxSpeed the shared speed becomes s (even above the maximum); at or above it, the maximum.
    void SetSpeed(float s) override;
    void ResetSpeed() override;
    float GetSpeed() const override;

    float baseSpeed() const { return baseSpeed_; }
    Vector3 target() const { return target_; }
    Vector3 defaultPos() const { return defaultPos_; }
    bool IsMoving() const { return moveTween_.IsActive(); }

private:
    void StartMove(Vector3 pos);

    std::shared_ptr<float> speed_;
    float baseSpeed_ = START_SPEED;
    Vector3 target_{};
    Vector3 defaultPos_{};
    Tween moveTween_;
    callback cb_;
};
