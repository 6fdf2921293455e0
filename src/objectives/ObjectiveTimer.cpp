/*
 * Counts down to the next objective renewal and carries it out when the moment is reached. Start
 * loads the stored moment into nextDay, and Update compares it with the clock at each frame while
 * running_ is set: until then it refreshes the countdown, and after that it calls the script, then
 * works out and stores the next moment. nextDayInString is the text form of nextDay and is read
 * back on pause, so a change to nextDay must go through StoreNextDay. Awake has to run first,
 * since it supplies the store and the clock.
 */
#include "objectives/ObjectiveTimer.h"

#include <cstdio>

#include "core/Keys.h"
#include "objectives/Notify.h"
#include "objectives/ObjectiveScript.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/LocalClock.h"
#include "platform/ui/UIText.h"

namespace {

constexpr int64_t DAY = 86400;
constexpr const char* COUNTDOWN = "NEW MISSIONS IN : ";
constexpr const char* TITLE = "Zintara";
constexpr const char* MESSAGE = "New objectives available! Play now and win nifty rewards!";

LocalTime ReadTime(const std::string& text) {
    return LocalTime::Parse(text).value_or(LocalTime::Earliest());
}

}  // namespace

LocalTime ObjectiveTimer::NextRenewalAfter(LocalTime now) {
    // For a negative time the remainder is zero or negative, so this rounds up: -1 gives 0, and
    // the next line steps back to -86400. For 100000 the result is 86400 + 86400 + 39600 = 212400.
    int64_t midnight = now.seconds - now.seconds % DAY;
    if (now.seconds % DAY < 0) midnight -= DAY;
    return LocalTime{midnight + DAY + RENEWAL_HOUR * 3600};
}

std::string ObjectiveTimer::FormatTimeLeft(int64_t seconds) {
    const long long h = seconds / 3600;
    const long long m = seconds / 60 % 60;
    // Seconds are dropped, so a wait under a minute, or a negative one, would otherwise show no
    // time left.
    if (h <= 0 && m <= 0) return "00:01";
    char text[32];
    // Either part above 9 takes the leading zero off the hour: 19800 gives 5:30, 18420 gives
    // 05:07.
    if (h > 9 || m > 9) {
        std::snprintf(text, sizeof text, "%lld:%02lld", h, m);
    } else {
        std::snprintf(text, sizeof text, "%02lld:%02lld", h, m);
    }
    return text;
}

LocalTime ObjectiveTimer::Now() const {
    return clock_ != nullptr ? clock_->Now() : LocalTime::Earliest();
}

void ObjectiveTimer::Awake() {
    prefs_ = Prefs(scene().services().prefs);
    clock_ = scene().services().clock;
}

void ObjectiveTimer::Start() {
    if (_objScript == nullptr) _objScript = gameObject().GetComponent<ObjectiveScript>();
    nextDayInString = prefs_.Get(Keys::nextDayInString);
    if (nextDayInString.empty()) nextDayInString = Now().ToText();
    nextDay = ReadTime(nextDayInString);
    StartObjectiveTimer();
}

void ObjectiveTimer::StartObjectiveTimer() {
    if (prefs_.Get(Keys::Objective_GameOn) != 1) return;
    StopAllCoroutines();
    StartTimer();
}

void ObjectiveTimer::StartTimer() {
    running_ = true;
    firstStep_ = true;
}

void ObjectiveTimer::ShowTimeLeft(const std::string& text) {
    for (UIText* t : {objectiveTimerText, pauseObjectiveTimerText}) {
        if (t != nullptr) t->SetText(text);
    }
}

void ObjectiveTimer::StoreNextDay() {
    nextDayInString = nextDay.ToText();
    prefs_.Set(Keys::nextDayInString, nextDayInString);
}

void ObjectiveTimer::Update() {
    // Without a clock there is no day to count.
    if (!running_ || clock_ == nullptr) return;
    const int levels = _objScript != nullptr ? _objScript->LevelCount() : 0;
    if (firstStep_) {
        firstStep_ = false;
        // The last level's set is the last one chosen: no renewal follows it.
        const int level = prefs_.Get(Keys::Objective_currentLevel);
        if (levels > 0 && level >= levels) {
            if (prefs_.Get(Keys::Objective_AllComplete) != 1) prefs_.Set(Keys::Objective_AllComplete, 1);
            // Older saves went one past the last level; the level stays within the catalogue.
            if (level > levels) prefs_.Set(Keys::Objective_currentLevel, levels);
            running_ = false;
            return;
        }
    }
    const LocalTime now = Now();
    if (nextDay.SecondsSince(now) > LONGEST_WAIT) {
        nextDay = NextRenewalAfter(now);
        StoreNextDay();
    }
    if (nextDay > now) {
        // Shown in minutes: built again only when they change, not at every frame.
        const int64_t left = nextDay.SecondsSince(now);
        if (left / 60 != shownMinutes_) {
            shownMinutes_ = left / 60;
            ShowTimeLeft(std::string(COUNTDOWN).append(FormatTimeLeft(left)));
        }
        return;
    }
    // No wait comes to -1 minutes, so the next countdown is sure to write its text.
    shownMinutes_ = -1;
    if (_objScript != nullptr) _objScript->CurrentObjectives();
    // Counted from now, not from the old nextDay, so several missed days bring a single renewal.
    nextDay = NextRenewalAfter(now);
    StoreNextDay();
    // Sets firstStep_ again, so the next frame checks the stored level before it counts.
    StartTimer();
}

void ObjectiveTimer::OnApplicationPause(bool pause) {
    nextDay = ReadTime(nextDayInString);
    // Measured from a minute ahead: a wait of 600 seconds gives 540, and one of 60 or less
    // schedules nothing.
    sleepTimer = nextDay.SecondsSince(Now().PlusMinutes(1));
    if (prefs_.Get(Keys::NeedNotificationForObjectives) != 0) return;
    Notify* notify = Notify::instance;
    if (notify == nullptr) return;
    if (!pause) {
        notify->CancelNotification(NOTIFICATION_ID);
    } else if (sleepTimer > 0) {
        notify->ScheduleNotification(NOTIFICATION_ID, static_cast<float>(sleepTimer), TITLE, MESSAGE);
    }
}
