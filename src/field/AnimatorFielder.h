#pragma once

#include "field/FigureAnimator.h"
#include "platform/runtime/Vector3.h"

// A fielder's animation ("FielderState"): he faces the way he runs, picks the ball up, and stands
// looking towards the pitch when still.
class AnimatorFielder : public FigureAnimator {
public:
    static constexpr int STATE_SIDE = 1;
    static constexpr int STATE_FRONT = 2;
    static constexpr int STATE_BACK = 3;
    static constexpr int STATE_PICK_UP = 4;
    static constexpr int STATE_STANDING = 6;
    // Less movement than this in a frame is standing still.
    static constexpr float STILL = 0.001f;

    AnimatorFielder() : FigureAnimator("FielderState", Side::Fielding) {}

    void Start() override;
    void LateUpdate() override;

    void SetState(int st) override;
    // Fielders face by themselves.
    void SetScale(float, float) override {}
    void ResetAnimation() override { facingLocked_ = false; }

    bool facingLocked() const { return facingLocked_; }

private:
    void Face();
    void SetBodyX(float x);

    Vector3 oldPosition_{};
    bool standing_ = false;
    bool facingLocked_ = false;
};
