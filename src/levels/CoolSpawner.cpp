/*
 * Animates a pickup's scale from nothing to full size at the start, and out again on KillThis,
 * whose scale tween destroys the object when it completes. The tweens carry the game object as
 * their target, which lets KillThis stop the entrance.
 */
#include "levels/CoolSpawner.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void CoolSpawner::Start() {
    // Must be read before the scale is zeroed, or the pickup would grow to nothing.
    scaleTo = transform().localScale;
    transform().localScale = Vector3{};
    scene()
        .tweens()
        .Scale(transform(), scaleTo, scaleDuration)
        .SetEase(Ease::OutElastic)
        .SetTarget(&gameObject());
}

void CoolSpawner::KillThis(bool isDying) {
    if (vanishing_) return;
    vanishing_ = true;
    Scene& s = scene();
    GameObject* self = &gameObject();
    // A pickup taken while still popping in would otherwise have two tweens writing its scale.
    s.tweens().KillTarget(self);
    auto destroy = [&s, self] { s.Destroy(*self); };
    if (isDying) {
        s.tweens()
            .Scale(transform(), Vector3{}, scaleDuration)
            .SetEase(Ease::InBack)
            .SetUpdate(true)
            .SetTarget(self)
            .OnComplete(destroy);
        return;
    }
    // Squaring shortens times below one second: 0.7 gives 0.49 s. The fade below uses the same t,
    // so it ends together with the growth that destroys the object.
    const float t = scaleDuration * scaleDuration;
    const float c = COLLECTED_SCALE;
    s.tweens()
        .Scale(transform(), Vector3{c, c, c}, t)
        .SetEase(Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(self)
        .OnComplete(destroy);
    s.tweens()
        .Float([this] { return opacity; },
               [this](float a) {
                   opacity = a;
                   if (setOpacity) setOpacity(a);
               },
               0.0f, t)
        .SetEase(Ease::Linear)
        .SetUpdate(true)
        .SetTarget(self);
}
