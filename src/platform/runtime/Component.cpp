/*
 * Gives components access to their object and scene, and passes timed calls and routines to the
 * scene with the component as their owner, which is how they can be cancelled together. These
 * calls go through the owner, so it must be set first.
 */
#include "platform/runtime/Component.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

Transform& Component::transform() const {
    return owner_->transform;
}

Scene& Component::scene() const {
    return owner_->scene();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // Changed before the hooks run, so isActiveAndEnabled is already true inside OnEnable;
    // Animator relies on this to show its sprite.
    enabled_ = on;
    // The flag is kept even when no hook may run yet.
    if (destroyed_ || !scene().begun() || !owner_->activeInHierarchy()) return;
    if (on) {
        if (!awoken_) scene().AwakeComponent(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->activeInHierarchy();
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // A destroyed component is freed at the end of the frame; a call kept for it would outlive it.
    if (destroyed_) return;
    // Stored as an absolute game time: a delay of 0.5 asked for at 2.0 falls due at 2.5.
    scene().timedCalls().Add(this, name, scene().time().time + delay, std::move(fn));
}

void Component::CancelInvoke() {
    scene().timedCalls().Cancel(this);
}

void Component::CancelInvoke(const std::string& name) {
    scene().timedCalls().Cancel(this, name);
}

bool Component::IsInvoking() const {
    return scene().timedCalls().IsPending(this);
}

bool Component::IsInvoking(const std::string& name) const {
    return scene().timedCalls().IsPending(this, name);
}

// Only the object's activity is checked, so a disabled component on an active object can still
// start one.
RoutineId Component::StartCoroutine(Routine routine) {
    // As in most engines, an inactive object cannot run routines.
    if (!owner_->activeInHierarchy()) return {};
    return scene().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    scene().routines().Stop(id);
}

void Component::StopAllCoroutines() {
    scene().routines().StopAll(this);
}
