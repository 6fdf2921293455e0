/*
 * Moves a figure over the ground at a steady speed, with one tween at a time; each new move
 * replaces the last along with its callback.
 */
#include "field/FigureMovement.h"

#include <utility>

#include "field/StraightMove.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void FigureMovement::Start() {
    defaultPos_ = transform().position();
}

void FigureMovement::MoveTo(Vector3 pos) {
    MoveTo(pos, nullptr);
}

void FigureMovement::MoveTo(Vector3 pos, callback cb) {
    moveTween_.Kill();
    cb_ = std::move(cb);
    // The given height is ignored: half the scale keeps the figure's centre above the ground, 0.5
    // for a scale of 1.
    target_ = Vector3{pos.x, transform().localScale.y * 0.5f, pos.z};
    moveTween_ = StartStraightMove(transform(), target_, speed, Ease::Linear, cb_);
}

void FigureMovement::StopNow() {
    // Stopping is a move to the present spot, which also drops the pending callback.
    MoveTo(transform().position());
}

void FigureMovement::MoveToDefault() {
    MoveTo(defaultPos_);
}
