#pragma once

#include "core/AnalKeys.h"

// Design events, by key, with a value (NO_ANALYTICS_VALUE sends none).
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void SendEvent(AnalKeys key, float n) = 0;
};
