#pragma once

#include "field/IBowlerMoveable.h"
#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

// The mover of the bowler, the fielders and the keeper: straight moves at the figure's own speed,
// standing at half the figure's height.
class FigureMovement : public Component, public IBowlerMoveable {
public:
    // World units per second.
    float speed = 3.0f;

    void Start() override;

    void MoveTo(Vector3 pos) override;
    void MoveTo(Vector3 pos, callback cb) override;
    void StopNow() override;
    void MoveToDefault() override;
    // Only the runners change speed.
    void SetSpeed(float) override {}
    void ResetSpeed() override {}
    float GetSpeed() const override { return speed; }

    Vector3 target() const { return target_; }
    Vector3 defaultPos() const { return defaultPos_; }
    bool IsMoving() const { return moveTween_.IsActive(); }

private:
    Vector3 target_{};
    Vector3 defaultPos_{};
    Tween moveTween_;
    callback cb_;
};
