/*
 * Answers with the followed scene's clock, else the moment stored when it left, else the system
 * clock.
 */
#include "platform/services/FollowingClock.h"

#include "platform/runtime/Scene.h"

const LocalClock* FollowingClock::Leader() const {
    if (scene_ == nullptr) return nullptr;
    const LocalClock* clock = scene_->services().clock;
    // A scene may read this very clock; following it would make Now call itself without end.
    return clock == this ? nullptr : clock;
}

LocalTime FollowingClock::Now() const {
    if (const LocalClock* leader = Leader(); leader != nullptr) return leader->Now();
    if (stoppedAt_) return *stoppedAt_;
    return system_.Now();
}

void FollowingClock::Follow(const Scene* scene) {
    scene_ = scene;
    stoppedAt_.reset();
}

void FollowingClock::Leave() {
    // Read before scene_ is cleared, since Leader needs it.
    if (const LocalClock* leader = Leader(); leader != nullptr) stoppedAt_ = leader->Now();
    scene_ = nullptr;
}
