/*
 * Moves the finger between its near and far ends in an endless loop while the object is enabled,
 * and kills the loop when it is disabled.
 */
#include "objectives/objectiveFingerMovement.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"

void objectiveFingerMovement::OnEnable() {
    seq_.Kill();
    Scene& s = scene();
    GameObject* finger = &gameObject();
    seq_ = s.tweens().NewSequence();
    seq_.SetTarget(finger);
    seq_.Append(ScreenParts::MoveX(s, finger, nearX, stepTime));
    seq_.Append(ScreenParts::MoveX(s, finger, farX, stepTime));
    seq_.Append(ScreenParts::MoveX(s, finger, nearX, stepTime));
    seq_.AppendInterval(restTime);
    // One round lasts 3 x 0.15 + 0.5 = 0.95 seconds with the default times.
    seq_.SetLoops(-1);
}

void objectiveFingerMovement::OnDisable() {
    seq_.Kill();
}

void objectiveFingerMovement::DeactivateFinger() {
    seq_.Kill();
    gameObject().SetActive(false);
}
