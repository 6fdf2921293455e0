/*
 * Builds the tween for a straight move, lasting distance divided by speed: 6 units at speed 3 take
 * 2 seconds.
 */
#include "field/StraightMove.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

namespace {

// A speed of zero would make the move last for ever.
constexpr float MIN_SPEED = 0.01f;

}  // namespace

Tween StartStraightMove(Transform& t, Vector3 target, float speed, Ease ease, callback& pending) {
    const float duration = Vector3::Distance(t.position(), target) / std::max(speed, MIN_SPEED);
    GameObject& owner = t.gameObject();
    return owner.scene()
        .tweens()
        .Move(t, target, duration)
        .SetEase(ease)
        .SetTarget(&owner)
        .OnComplete([&pending] {
            // The call is taken out and pending cleared before it runs, so a new move started
            // inside it can store its own. As pending is held by reference, it must outlive the
            // tween.
            callback done = std::move(pending);
            pending = nullptr;
            if (done) done();
        });
}
