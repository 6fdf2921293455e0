#pragma once

#include "platform/runtime/Component.h"
#include "platform/services/LocalClock.h"

// A local clock pinned by the run: it starts at a given local moment and then advances with the
// scene's real-time clock, which is the wall clock in a window and the stepped frames headless, so
// that a headless run or a replay sees the same local time at the same frame. It knows nothing of
// daylight-saving changes: a pinned run's clock never jumps.
class PinnedClock : public Component, public LocalClock {
public:
    explicit PinnedClock(LocalTime start) : start_(start) {}

    LocalTime Now() const override;
    LocalTime start() const { return start_; }

private:
    LocalTime start_;
};
