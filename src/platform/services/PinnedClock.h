#pragma once

#include "platform/runtime/Component.h"
#include "platform/services/LocalClock.h"

// A local clock pinned by the run: it starts at a given local moment and then advances with the
// scene's real-time clock, which is the wall clock in a window and the stepped frames headless, so
// that a headless run or a replay sees the same local time at the same frame. While a window is
// hidden the scene stands still but the clock is told the time that passed, as a real clock runs
// on while a phone's game is in the background: the 11:00 renewal and the notifications due then
// still come. It knows nothing of daylight-saving changes: a pinned run's clock never jumps.
class PinnedClock : public Component, public LocalClock {
public:
    explicit PinnedClock(LocalTime start) : start_(start) {}

    LocalTime Now() const override;
    LocalTime start() const { return start_; }
    // Real time that passed while the scene did not step (a hidden window).
    void PassTimeAway(double seconds) { away_ += seconds; }

private:
    LocalTime start_;
    double away_ = 0;
};
