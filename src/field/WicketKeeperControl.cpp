/*
 * Moves the keeper between his crouching place, the side of the wicket and the stumps, and sets
 * the animation to match. The state for the destination is set in the callback given to MoveTo, so
 * it waits for the movement control to report back.
 */
#include "field/WicketKeeperControl.h"

#include <cmath>

#include "core/IBatsman.h"
#include "field/IAnimatable.h"
#include "field/IBowlerMoveable.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

namespace {}  // namespace

void WicketKeeperControl::Awake() {
    // Keeps the unmirrored place, since SetInitialPosition overwrites initialPosition. Mirroring
    // always starts from defPos, so repeated calls do not flip an already flipped value.
    defPos = initialPosition;
    if (animationControl == nullptr) animationControl = gameObject().GetComponentInChildren<IAnimatable>();
    if (movementControl == nullptr) movementControl = gameObject().GetComponent<IBowlerMoveable>();
    b1 = scene().FindOnTagged<IBatsman>("Batsman1");
    b2 = scene().FindOnTagged<IBatsman>("Batsman2");
}

void WicketKeeperControl::SetInitialPosition(float) {
    IBatsman* striker = b1 != nullptr && b1->IsStriker() ? b1 : b2;
    const float scaleX = striker != nullptr ? striker->GetScaleX() : 1.0f;
    initialPosition = Vector3{scaleX * defPos.x, defPos.y, defPos.z};
}

void WicketKeeperControl::GoBackToKeeping() {
    SetInitialPosition(0);
    SetState(STATE_MOVING);
    if (movementControl != nullptr)
        movementControl->MoveTo(initialPosition, [this] { SetState(STATE_SITTING); });
}

void WicketKeeperControl::StandNextToWicket(Vector3 pos) {
    SetState(STATE_MOVING);
    // He stands on the opposite side from pos: with pos.x = 3 and stumpPos.x = 0.6 he goes to x =
    // -0.6 and is drawn at scale 1.
    const float sign = pos.x > 0 ? -1.0f : 1.0f;
    if (movementControl == nullptr) return;
    movementControl->MoveTo(Vector3{std::fabs(stumpPos.x) * sign, 0, stumpPos.z}, [this, sign] {
        SetState(STATE_BY_WICKET);
        if (animationControl != nullptr) animationControl->SetScale(1, -sign);
    });
}

void WicketKeeperControl::Celebration() {
    if (isOverWon && isOverWon()) return;
    SetState(STATE_CELEBRATING);
}

void WicketKeeperControl::Stump(bool direct) {
    if (direct || movementControl == nullptr) return;
    // For the stumping he stays on the side where he already is.
    const float sign = transform().position().x < 0 ? -1.0f : 1.0f;
    movementControl->MoveTo(Vector3{std::fabs(actualStumpPos.x) * sign, 0, actualStumpPos.z},
                            [this] { SetState(STATE_STUMPING); });
}

void WicketKeeperControl::SetState(int st) {
    if (animationControl != nullptr) animationControl->SetState(st);
}
