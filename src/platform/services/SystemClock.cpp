/*
 * Breaks the system time into local calendar fields, falling back to the earliest moment if that
 * fails.
 */
#include "platform/services/SystemClock.h"

#include <ctime>

LocalTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return LocalTime::Earliest();
    // tm_year counts from 1900 and tm_mon from 0.
    return LocalTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                local.tm_min, local.tm_sec);
}
