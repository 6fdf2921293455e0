/*
 * Checks a date and time kept in whole seconds: writing it as text, reading that text back, adding
 * and subtracting, and the clocks that supply it. Reading is strict, so text in another layout or
 * naming an impossible date gives no value, not a nearby one.
 */
#include <gtest/gtest.h>

#include "platform/services/LocalTime.h"
#include "platform/services/SettableClock.h"
#include "platform/services/SystemClock.h"

namespace {

TEST(LocalTimeTest, TextReadsBackExactly) {
    // Chosen for the edges: a leap day, the last second of a day, the first and last moments of
    // years 1 to 9999, and the day after a February of 29 days.
    const LocalTime moments[] = {
        LocalTime::FromCivil(2026, 12, 22, 19, 5, 0), LocalTime::FromCivil(2024, 2, 29, 23, 59, 59),
        LocalTime::FromCivil(1, 1, 1, 0, 0, 0), LocalTime::FromCivil(9999, 12, 31, 23, 59, 59),
        LocalTime::FromCivil(2000, 3, 1, 0, 0, 1)};
    for (const LocalTime t : moments) {
        const std::string text = t.ToText();
        const auto back = LocalTime::Parse(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, t) << text;
    }
    EXPECT_EQ(LocalTime::FromCivil(2026, 12, 22, 19, 5, 7).ToText(), "2026-12-22T19:05:07");
    EXPECT_EQ(LocalTime::Earliest().ToText(), "0001-01-01T00:00:00");
}

TEST(LocalTimeTest, ArithmeticCrossesDaysAndYears) {
    const LocalTime t = LocalTime::FromCivil(2026, 12, 31, 23, 58, 0);
    // 361 minutes are 6 h 1 min, so 23:58 on the last day of the year becomes 05:59 on the first
    // day of the next.
    EXPECT_EQ(t.PlusMinutes(361).ToText(), "2027-01-01T05:59:00");
    EXPECT_EQ(t.PlusMinutes(361).SecondsSince(t), 361 * 60);
    // 2024 is a leap year, so 29 February lies between the two dates and the difference is two
    // days.
    EXPECT_EQ(
        LocalTime::FromCivil(2024, 3, 1, 0, 0, 0).SecondsSince(LocalTime::FromCivil(2024, 2, 28, 0, 0, 0)),
        2 * 86400);
}

TEST(LocalTimeTest, AnythingElseIsUnreadable) {
    // Besides wrong layouts, these hold dates that only a calendar check can reject: 2026 has no
    // 29 February and April has no 31st. The sign and the letter catch number parsing that is too
    // lenient.
    const char* bad[] = {"",
                         "2026-12-22 19:05:00",
                         "2026-12-22T19:05",
                         "2026-12-22T19:05:00Z",
                         "22/12/2026 19:05:00",
                         "2026-13-01T00:00:00",
                         "2026-02-29T00:00:00",
                         "2026-04-31T00:00:00",
                         "2026-12-22T24:00:00",
                         "2026-12-22T23:60:00",
                         "0000-01-01T00:00:00",
                         "+026-12-22T19:05:00",
                         "2026-1a-22T19:05:00",
                         "12/22/2026 7:05:00 PM"};
    for (const char* text : bad) EXPECT_FALSE(LocalTime::Parse(text).has_value()) << text;
}

TEST(LocalTimeTest, ClocksGiveTheirMoment) {
    SettableClock clock(LocalTime::FromCivil(2026, 1, 1, 0, 0, 0));
    clock.AdvanceSeconds(90);
    EXPECT_EQ(clock.Now().ToText(), "2026-01-01T00:01:30");
    const LocalTime now = SystemClock().Now();
    EXPECT_GT(now, LocalTime::FromCivil(2020, 1, 1, 0, 0, 0));
    // Holds only if Now carries no fraction of a second, as the text has none. A failed parse
    // would compare unequal and fail here too.
    EXPECT_EQ(LocalTime::Parse(now.ToText()), now);
}

}  // namespace
