/*
 * Checks when objective sets are renewed and what the countdown says. The first tests cover the
 * static helpers that format the time left and find the next eleven o'clock; the fixture tests
 * store a time, start the scene and step frames while moving the clock by hand. The number of
 * renewals and the stored nextDayInString show what the timer decided. The last test covers the
 * notification scheduled on leaving and cancelled on return.
 */
#include <gtest/gtest.h>

#include "objectives/Notify.h"
#include "objectives/ObjectiveFixture.h"
#include "platform/services/Notifier.h"
#include "platform/ui/UIText.h"

namespace {

TEST(ObjectiveTimerText, CountdownFormats) {
    // Less than two minutes shows as 00:01, even with nothing left. The hour gets a leading zero
    // only when the minutes are below ten as well: 5 h 7 min is 05:07 but 5 h 30 min is 5:30.
    // Spare seconds are dropped, so 34:29:59 reads 34:29.
    const std::pair<int64_t, const char*> cases[] = {{59, "00:01"},
                                                     {0, "00:01"},
                                                     {60, "00:01"},
                                                     {61, "00:01"},
                                                     {5 * 3600 + 7 * 60, "05:07"},
                                                     {5 * 3600 + 30 * 60, "5:30"},
                                                     {33 * 3600 + 5 * 60, "33:05"},
                                                     {34 * 3600 + 29 * 60 + 59, "34:29"},
                                                     {9 * 3600 + 9 * 60, "09:09"},
                                                     {10 * 3600, "10:00"},
                                                     {2 * 60, "00:02"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ObjectiveTimer::FormatTimeLeft(seconds), text) << seconds;
}

TEST(ObjectiveTimerText, NextRenewalIsElevenTomorrow) {
    const auto at = [](int d, int h, int m) { return LocalTime::FromCivil(2026, 12, d, h, m, 0); };
    EXPECT_EQ(ObjectiveTimer::NextRenewalAfter(at(24, 23, 59)).SecondsSince(at(24, 23, 59)), 11 * 3600 + 60);
    // Half past midnight does not use the eleven o'clock of the same day: 23 h 30 min to midnight
    // plus 11 h makes 34 h 30 min.
    EXPECT_EQ(ObjectiveTimer::NextRenewalAfter(at(24, 0, 30)).SecondsSince(at(24, 0, 30)),
              34 * 3600 + 30 * 60);
    // Exactly at eleven the next renewal is a full day later, here across the end of the year.
    EXPECT_EQ(ObjectiveTimer::NextRenewalAfter(LocalTime::FromCivil(2026, 12, 31, 11, 0, 0)),
              LocalTime::FromCivil(2027, 1, 1, 11, 0, 0));
}

// Records what was scheduled and cancelled.
struct RecordingNotifier : Notifier {
    struct Call {
        int id;
        float delay;
        std::string title, message;
    };
    std::vector<Call> scheduled;
    std::vector<int> cancelled;
    void ScheduleNotification(int id, float delay, const std::string& title,
                              const std::string& message) override {
        scheduled.push_back({id, delay, title, message});
    }
    void CancelNotification(int id) override { cancelled.push_back(id); }
};

class ObjectiveTimerTest : public ::testing::Test {
protected:
    // Clock and switch are set before Build because the timer looks at them as the scene begins.
    // The label is attached afterwards, so its text comes from the frames that follow.
    void Start(LocalTime now, bool on = true) {
        f.clock.Set(now);
        if (on) f.prefs.SetInt("Objective_GameOn", 1);
        f.Build();
        f.timer->objectiveTimerText = &text;
    }
    // Steps the scene only; the wall clock the timer reads stays where the test put it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) f.Frame();
    }
    // A missing or unreadable time becomes a default LocalTime, so a comparison fails instead of
    // the test reading an empty optional.
    LocalTime Next() const { return LocalTime::Parse(f.Text("nextDayInString")).value_or(LocalTime{}); }

    ObjectiveFixture f;
    UIText text;
};

TEST_F(ObjectiveTimerTest, FirstSwitchOnRenewsAtTheFirstFrameAndWaitsForElevenTomorrow) {
    Start(LocalTime::FromCivil(2026, 12, 24, 0, 30, 0));
    Frames(1);
    EXPECT_EQ(f.script->renewals(), 1);
    EXPECT_EQ(Next(), LocalTime::FromCivil(2026, 12, 25, 11, 0, 0));
    // One second on, 34:29:59 is left, which the label shows as 34:29.
    f.clock.AdvanceSeconds(1);
    Frames(2);
    EXPECT_EQ(text.text, "NEW MISSIONS IN : 34:29");
    EXPECT_EQ(f.script->renewals(), 1);
}

TEST_F(ObjectiveTimerTest, OffUntilObjectivesAreSwitchedOn) {
    Start(LocalTime::FromCivil(2026, 12, 24, 12, 0, 0), false);
    Frames(5);
    EXPECT_EQ(f.script->renewals(), 0);
    f.prefs.SetInt("Objective_GameOn", 1);
    // The scene began with objectives off, so after setting the switch the test starts the timer
    // itself.
    f.script->StartTimer_Objective();
    Frames(1);
    EXPECT_EQ(f.script->renewals(), 1);
}

TEST_F(ObjectiveTimerTest, PassingElevenRenewsExactlyOnce) {
    // A renewal time is already stored and the first set is marked as done, so nothing is due at
    // the first frame.
    f.prefs.SetString("nextDayInString", "2026-12-24T11:00:00");
    f.prefs.SetInt("tempObjectiveDone", 1);
    Start(LocalTime::FromCivil(2026, 12, 24, 10, 59, 0));
    Frames(3);
    EXPECT_EQ(f.script->renewals(), 0);
    EXPECT_EQ(text.text, "NEW MISSIONS IN : 00:01");
    // Three minutes from 10:59 pass eleven after 60 steps. The other 120 frames show that the
    // renewal is not repeated.
    for (int s = 0; s < 180; ++s) {
        f.clock.AdvanceSeconds(1);
        Frames(1);
    }
    EXPECT_EQ(f.script->renewals(), 1);
    EXPECT_EQ(Next(), LocalTime::FromCivil(2026, 12, 25, 11, 0, 0));
}

TEST_F(ObjectiveTimerTest, AClockSetBackNeitherRenewsTwiceNorWaitsForDays) {
    Start(LocalTime::FromCivil(2026, 12, 24, 11, 0, 5));
    Frames(1);
    ASSERT_EQ(f.script->renewals(), 1);
    // An hour back (a daylight-saving change): still tomorrow's renewal, no second one now.
    f.clock.Set(LocalTime::FromCivil(2026, 12, 24, 10, 0, 5));
    Frames(3);
    EXPECT_EQ(f.script->renewals(), 1);
    EXPECT_EQ(Next(), LocalTime::FromCivil(2026, 12, 25, 11, 0, 0));
    // A week back: the renewal is counted from the new date instead of in eight days.
    f.clock.Set(LocalTime::FromCivil(2026, 12, 17, 15, 0, 0));
    Frames(3);
    EXPECT_EQ(f.script->renewals(), 1);
    // The stored 25 December is now nearly eight days off. It is replaced by eleven on the day
    // after the new date, and that correction does not itself count as a renewal.
    EXPECT_EQ(Next(), LocalTime::FromCivil(2026, 12, 18, 11, 0, 0));
    f.clock.Set(LocalTime::FromCivil(2026, 12, 18, 11, 0, 0));
    Frames(3);
    EXPECT_EQ(f.script->renewals(), 2);
}

TEST_F(ObjectiveTimerTest, AnUnreadableStoredTimeMakesTheRenewalDueAtOnce) {
    // The day-first text does not parse, and the set is renewed in the first frame rather than
    // never.
    f.prefs.SetString("nextDayInString", "24/12/2026 11:00");
    Start(LocalTime::FromCivil(2026, 12, 24, 9, 0, 0));
    Frames(1);
    EXPECT_EQ(f.script->renewals(), 1);
}

TEST(ObjectiveTimerEnd, AtTheLastLevelTheTimerStops) {
    // 21: a save from before the level stopped at the last one.
    for (int level : {20, 21}) {
        ObjectiveFixture f;
        f.clock.Set(LocalTime::FromCivil(2026, 12, 24, 12, 0, 0));
        f.prefs.SetInt("Objective_GameOn", 1);
        f.prefs.SetInt("Objective_currentLevel", level);
        f.prefs.SetInt("tempObjectiveDone", 1);
        f.Build();
        for (int i = 0; i < 3; ++i) f.Frame();
        EXPECT_EQ(f.Int("Objective_AllComplete"), 1) << level;
        // A stored 21 is brought back to 20, and both levels end with the same state: all
        // complete, no renewal and the timer stopped.
        EXPECT_EQ(f.Int("Objective_currentLevel"), 20) << level;
        EXPECT_EQ(f.script->renewals(), 0) << level;
        EXPECT_FALSE(f.timer->running()) << level;
        // Days later, still nothing is renewed.
        f.clock.Set(LocalTime::FromCivil(2026, 12, 28, 12, 0, 0));
        for (int i = 0; i < 3; ++i) f.Frame();
        EXPECT_EQ(f.script->renewals(), 0) << level;
    }
}

TEST_F(ObjectiveTimerTest, LeavingSchedulesTheNotificationAMinuteBeforeAndComingBackCancelsIt) {
    RecordingNotifier notifier;
    // The scene is put together by hand instead of with Build, because the notifier and the Notify
    // component have to be there before Begin.
    f.scene = nullptr;
    f.prefs.SetString("nextDayInString", "2026-12-24T11:00:00");
    f.clock.Set(LocalTime::FromCivil(2026, 12, 24, 9, 0, 0));
    f.scene = std::make_unique<Scene>(3);
    f.scene->services().prefs = &f.prefs;
    f.scene->services().clock = &f.clock;
    f.scene->services().notifier = &notifier;
    GameObject& o = f.scene->CreateObject("Objectives");
    o.AddComponent<Notify>();
    f.timer = o.AddComponent<ObjectiveTimer>();
    f.scene->Begin();
    f.Frame();
    f.timer->OnApplicationPause(true);
    ASSERT_EQ(notifier.scheduled.size(), 1u);
    EXPECT_EQ(notifier.scheduled[0].id, 2);
    // Two hours are left at nine o'clock, and the notification comes a minute early: 120 - 1 = 119
    // minutes.
    EXPECT_FLOAT_EQ(notifier.scheduled[0].delay, 119 * 60);
    EXPECT_EQ(notifier.scheduled[0].title, "Zintara");
    EXPECT_EQ(notifier.scheduled[0].message, "New objectives available! Play now and win nifty rewards!");
    f.timer->OnApplicationPause(false);
    EXPECT_EQ(notifier.cancelled, std::vector<int>{2});

    // With this value at 1 neither call reaches the notifier: nothing is scheduled on leaving and
    // nothing cancelled on return, so both counts stay at 1.
    f.prefs.SetInt("NeedNotificationForObjectives", 1);
    f.timer->OnApplicationPause(true);
    f.timer->OnApplicationPause(false);
    EXPECT_EQ(notifier.scheduled.size(), 1u);
    EXPECT_EQ(notifier.cancelled.size(), 1u);

    f.prefs.SetInt("NeedNotificationForObjectives", 0);
    // Thirty seconds before the renewal, taking off the minute leaves a negative delay.
    f.clock.Set(LocalTime::FromCivil(2026, 12, 24, 10, 59, 30));
    f.timer->OnApplicationPause(true);
    EXPECT_EQ(notifier.scheduled.size(), 1u) << "no time left: nothing scheduled";
}

}  // namespace
