/*
 * Names a held sprite for the two standing states and null for the others, and sets the shadow's
 * offset if there is one.
 */
#include "field/AnimatorBatsman.h"

#include "platform/runtime/Transform.h"

void AnimatorBatsman::SetShadow() {
    if (shadow != nullptr) shadow->localPosition = Vector3{0.09f, 0.1f, 0};
}

const char* AnimatorBatsman::PoseSprite(int st) const {
    if (st == STATE_STAND_BACK) return "Batsman_Back";
    if (st == STATE_STAND_FRONT) return "Batsman_Front";
    return nullptr;
}
