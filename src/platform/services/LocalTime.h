#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A moment on the device's local wall clock, in whole seconds. Stored as text in one fixed,
// locale-independent form ("2026-12-22T19:05:00", ISO 8601 local time) so that what one build
// writes it reads back exactly.
struct LocalTime {
    // Seconds since 0001-01-01T00:00:00 of the proleptic Gregorian calendar, local time.
    int64_t seconds = 0;

    // The earliest moment there is: anything unreadable becomes this, so whatever is due is due now.
    static constexpr LocalTime Earliest() { return LocalTime{0}; }
    static LocalTime FromCivil(int year, int month, int day, int hour, int minute, int second);

    LocalTime PlusSeconds(int64_t s) const { return LocalTime{seconds + s}; }
    LocalTime PlusMinutes(int64_t m) const { return LocalTime{seconds + m * 60}; }
    // Seconds from `earlier` to this moment (negative when this is earlier).
    int64_t SecondsSince(LocalTime earlier) const { return seconds - earlier.seconds; }

    std::string ToText() const;
    // Accepts exactly the form ToText writes; anything else is nullopt.
    static std::optional<LocalTime> Parse(std::string_view text);

    auto operator<=>(const LocalTime&) const = default;
};
