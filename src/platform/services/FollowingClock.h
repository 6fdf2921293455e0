#pragma once

#include <optional>

#include "platform/services/LocalClock.h"
#include "platform/services/SystemClock.h"

class Scene;

// The local clock of the services that live outside the scene (the analytics file, the leaderboard's
// run names, notifications, the names of saved pictures): whatever clock the scene it follows reads,
// so that a run whose clock is pinned writes and shows its pinned times everywhere, and the machine's
// own clock when it follows no scene. When the scene goes, it stands at the last moment the scene's
// clock showed rather than jump back to the machine's time.
class FollowingClock : public LocalClock {
public:
    LocalTime Now() const override;

    // Reads the clock of `scene` (not owned) from now on, the one it reads at each call: the scene may
    // pin its own clock while it is being built.
    void Follow(const Scene* scene);
    // The scene is going away: from now on its clock's last moment, or the machine's clock when the
    // scene read this one.
    void Leave();

    // Follows a scene while it lives; made after the scene, so gone before it.
    class Lead {
    public:
        Lead(FollowingClock& clock, const Scene& scene) : clock_(clock) { clock_.Follow(&scene); }
        ~Lead() { clock_.Leave(); }
        Lead(const Lead&) = delete;
        Lead& operator=(const Lead&) = delete;

    private:
        FollowingClock& clock_;
    };

private:
    // The scene's clock, unless that is this one (or there is none).
    const LocalClock* Leader() const;

    SystemClock system_;
    const Scene* scene_ = nullptr;
    std::optional<LocalTime> stoppedAt_;
};
