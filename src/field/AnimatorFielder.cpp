/*
 * Works out a fielder's facing from his movement since the last remembered position, ahead of the
 * base class's late update. Picking up the ball locks the facing, so turning cannot replace that
 * animation until ResetAnimation.
 */
#include "field/AnimatorFielder.h"

#include <cmath>

#include "platform/runtime/GameObject.h"

void AnimatorFielder::Start() {
    FigureAnimator::Start();
    oldPosition_ = transform().position();
}

void AnimatorFielder::SetState(int st) {
    FigureAnimator::SetState(st);
    if (st == STATE_PICK_UP) facingLocked_ = true;
}

void AnimatorFielder::LateUpdate() {
    if (!facingLocked_) Face();
    FigureAnimator::LateUpdate();
}

void AnimatorFielder::Face() {
    const Vector3 p = transform().position();
    const Vector3 d = p - oldPosition_;
    // The remembered position moves only when this test passes, so slow drift adds up: at 0.0004 a
    // frame, the third frame counts as movement.
    if (d.Magnitude() > STILL) {
        standing_ = false;
        SetEnabled(true);
        if (d.x > 0) {
            SetState(d.x > std::fabs(d.z) ? STATE_SIDE : d.z > 0 ? STATE_BACK : STATE_FRONT);
            SetBodyX(1);
        } else {
            SetState(std::fabs(d.z) < -d.x ? STATE_SIDE : d.z > 0 ? STATE_BACK : STATE_FRONT);
            SetBodyX(-1);
        }
        oldPosition_ = p;
        return;
    }
    // The standing pose is set once per stop, not on each still frame.
    if (standing_) return;
    standing_ = true;
    SetState(STATE_STANDING);
    SetEnabled(false);
    if (p.x > 0) {
        HoldSprite(p.x > std::fabs(p.z) ? "Fielder_StandSide" : p.z > 0 ? "Fielder_Front" : "Fielder_Back");
        SetBodyX(-1);
    } else {
        HoldSprite(std::fabs(p.z) < -p.x ? "Fielder_StandSide" : p.z > 0 ? "Fielder_Front" : "Fielder_Back");
        SetBodyX(1);
    }
}

void AnimatorFielder::SetBodyX(float x) {
    if (body != nullptr) body->localScale.x = x;
}
