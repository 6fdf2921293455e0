#pragma once

#include "platform/services/LocalClock.h"

// A clock that stands still until told otherwise: for tests and for repeatable headless runs.
class SettableClock : public LocalClock {
public:
    SettableClock() = default;
    explicit SettableClock(LocalTime now) : now_(now) {}

    LocalTime Now() const override { return now_; }
    void Set(LocalTime now) { now_ = now; }
    void AdvanceSeconds(int64_t s) { now_ = now_.PlusSeconds(s); }

private:
    LocalTime now_ = LocalTime::FromCivil(2026, 1, 1, 12, 0, 0);
};
