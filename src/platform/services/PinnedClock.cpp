/*
 * Adds scene time and time away to the start, rounding down their sum.
 */
#include "platform/services/PinnedClock.h"

#include <cmath>

#include "platform/runtime/Scene.h"

LocalTime PinnedClock::Now() const {
    return start_.PlusSeconds(static_cast<int64_t>(std::floor(scene().time().unscaledTime + away_)));
}
