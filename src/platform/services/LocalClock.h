#pragma once

#include "platform/services/LocalTime.h"

// The device's local wall clock. Only the prize and objective timers read it; game logic never does.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalTime Now() const = 0;
};
