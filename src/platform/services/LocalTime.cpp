/*
 * Converts between calendar dates, a count of seconds since the start of year 1, and fixed-width
 * text. FromCivil and ToText go through a day count and are each other's inverse for valid dates.
 * Parse checks every field before it calls FromCivil, which checks nothing itself.
 */
#include "platform/services/LocalTime.h"

#include <charconv>
#include <cstdio>

namespace {

constexpr int64_t SECONDS_PER_DAY = 86400;

// Days from 0001-01-01 to the given date (Howard Hinnant's days_from_civil, shifted to year 1).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr int64_t DAYS_TO_YEAR_ONE = 719162;  // 0001-01-01 counted from 1970-01-01
    // For 0001-01-01, y becomes 0 and doe 306, and 306 - 719468 + 719162 gives day 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + DAYS_TO_YEAR_ONE;
}

struct Civil {
    int64_t year;
    unsigned month, day;
};

Civil CivilFromDays(int64_t z) {
    // Moves day 0 to 0000-03-01, undoing the shift in DaysFromCivil: day 0 becomes 306, which
    // comes out as 1 January of year 1.
    z += 719468 - 719162;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

bool IsLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int64_t y, int m) {
    constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : DAYS[m - 1];
}

// A fixed-width field of digits only (no sign, no spaces).
bool ReadDigits(std::string_view text, size_t at, size_t width, int& out) {
    if (at + width > text.size()) return false;
    int value = 0;
    for (size_t i = at; i < at + width; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

}  // namespace

LocalTime LocalTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Time fields past their range carry over: second 60 becomes the next minute.
    return LocalTime{days * SECONDS_PER_DAY + hour * 3600 + minute * 60 + second};
}

std::string LocalTime::ToText() const {
    int64_t days = seconds / SECONDS_PER_DAY;
    int64_t rest = seconds % SECONDS_PER_DAY;
    // The remainder of a negative count is negative. For -1 second this gives day -1 and 86399,
    // which is 23:59:59.
    if (rest < 0) {
        rest += SECONDS_PER_DAY;
        --days;
    }
    const Civil c = CivilFromDays(days);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02d:%02d:%02d", static_cast<long long>(c.year),
                  c.month, c.day, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60));
    return buffer;
}

std::optional<LocalTime> LocalTime::Parse(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS, exactly 19 characters.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
        !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s)) {
        return std::nullopt;
    }
    // The month is tested before DaysInMonth uses it as an index. Lower bounds for the time are
    // not needed, as ReadDigits accepts no sign.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    return FromCivil(y, mo, d, h, mi, s);
}
