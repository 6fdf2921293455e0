/*
 * Moves and turns its object with two independent tweens, so a move and a turn may overlap and end
 * at different times. Starting one replaces only the running tween of its own kind. Speeds are
 * read as a tween starts, so they must be set first.
 */
#include "field/CameraMovement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "field/StraightMove.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

namespace {

constexpr float MIN_SPEED = 0.01f;

// Straight-line distance between the angle triples, without wrapping: a change of (30, 40, 0)
// counts as 50, and 350 to 10 counts as 340.
float AngleDistance(Vector3 a, Vector3 b) {
    return Vector3::Distance(a, b);
}

}  // namespace

void CameraMovement::Start() {
    defaultPos = transform().position();
}

void CameraMovement::MoveTo(Vector3 pos) {
    cb1 = nullptr;
    StartMove(pos);
}

void CameraMovement::MoveTo(Vector3 pos, callback cb) {
    cb1 = std::move(cb);
    StartMove(pos);
}

void CameraMovement::StartMove(Vector3 pos) {
    moveTween.Kill();
    target = pos;
    moveTween = StartStraightMove(transform(), pos, speed, easingFunc, cb1);
}

void CameraMovement::RotateTo(Vector3 euler) {
    cb2 = nullptr;
    StartRotation(euler);
}

void CameraMovement::RotateTo(Vector3 euler, callback cb) {
    cb2 = std::move(cb);
    StartRotation(euler);
}

void CameraMovement::StartRotation(Vector3 euler) {
    rotateTween.Kill();
    rotation = euler;
    // The floor keeps a zero or negative rotSpeed from breaking the division.
    const float duration = AngleDistance(transform().localEulerAngles, euler) / std::max(rotSpeed, MIN_SPEED);
    rotateTween = scene()
                      .tweens()
                      .LocalRotate(transform(), euler, duration)
                      .SetEase(easingFunc)
                      .SetTarget(&gameObject())
                      .OnComplete([this] {
                          // cb2 is emptied before the call, so a callback that starts another turn
                          // keeps the one it stores.
                          callback done = std::move(cb2);
                          cb2 = nullptr;
                          if (done) done();
                      });
}

void CameraMovement::StopNow() {
    moveTween.Kill();
    rotateTween.Kill();
}

void CameraMovement::MoveToDefault() {
    MoveTo(defaultPos);
}
