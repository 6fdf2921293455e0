/*
 * Turns a state number into a team picture. SetState drives the animator's parameter, LateUpdate
 * takes the sprite name its clip gives, and the swapper looks it up in the loaded team sheet. A
 * held pose blocks the clip's names until the state changes.
 */
#include "field/FigureAnimator.h"

#include "levels/TeamHandler.h"
#include "platform/runtime/Animator.h"
#include "platform/runtime/GameObject.h"

void FigureAnimator::Awake() {
    if (animator == nullptr) animator = gameObject().GetComponentInChildren<Animator>();
    if (body == nullptr) body = &transform();
}

void FigureAnimator::Start() {
    LoadList();
}

void FigureAnimator::LateUpdate() {
    // Before its first clip the animator names nothing, and the figure keeps its starting sprite.
    if (!holding_ && animator != nullptr && animator->enabled() && !animator->currentSprite().empty()) {
        currentSprite = animator->currentSprite();
    }
    ApplySprite();
}

void FigureAnimator::ApplySprite() {
    if (sprites_.Apply(currentSprite) && showPicture) showPicture(sprites_.shown());
}

void FigureAnimator::SetState(int st) {
    // Repeating a state changes nothing, so a held pose survives. state_ begins at 0, so a first
    // SetState(0) is also ignored.
    if (st == state_ || animator == nullptr) return;
    state_ = st;
    animator->SetInteger(parameter_, st);
    // Cleared first, so a state without a pose follows its clip again.
    holding_ = false;
    if (const char* pose = PoseSprite(st)) HoldSprite(pose);
}

void FigureAnimator::HoldSprite(const char* name) {
    currentSprite = name;
    holding_ = true;
}

void FigureAnimator::SetScale(float z, float x) {
    // The z scale comes first in the arguments: SetScale(1, -1) mirrors the figure across x.
    if (body != nullptr) body->localScale = Vector3{x, 1, z};
}

void FigureAnimator::SetEnabled(bool em) {
    if (animator != nullptr) animator->SetEnabled(em);
}

void FigureAnimator::LoadList() {
    const TeamHandler* teams = TeamHandler::instance;
    if (teams == nullptr) return;
    sprites_.Load(side_ == Side::Batting ? teams->getBatsmenList() : teams->getFielderList());
}
