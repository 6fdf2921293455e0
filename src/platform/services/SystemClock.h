#pragma once

#include "platform/services/LocalClock.h"

// The real local clock of the machine (its time zone applied), in whole seconds.
class SystemClock : public LocalClock {
public:
    LocalTime Now() const override;
};
