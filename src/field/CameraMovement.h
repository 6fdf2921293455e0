#pragma once

#include "field/IMoveable.h"
#include "platform/runtime/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

// The camera's mover: eased moves at a speed and eased turns at a rotation speed, each with its own
// completion call.
class CameraMovement : public Component, public IMoveable {
public:
    Vector3 target{};
    Vector3 rotation{};
    Vector3 defaultPos{};
    // World units per second.
    float speed = 5.0f;
    // Degrees (summed over the three axes) per second.
    float rotSpeed = 60.0f;
    Ease easingFunc = Ease::InOutQuad;
    Tween moveTween;
    Tween rotateTween;
    callback cb1;
    callback cb2;

    void Start() override;

    void MoveTo(Vector3 pos) override;
    void MoveTo(Vector3 pos, callback cb) override;
    void StopNow() override;
    void MoveToDefault() override;
    void SetSpeed(float s) override { speed = s; }
    void ResetSpeed() override {}
    float GetSpeed() const override { return speed; }

    void SetRotSpeed(float s) { rotSpeed = s; }
    void RotateTo(Vector3 euler, callback cb);
    void RotateTo(Vector3 euler);

private:
    void StartMove(Vector3 pos);
    void StartRotation(Vector3 euler);
};
