#pragma once

#include <cstdint>
#include <string>

#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "platform/services/LocalTime.h"

class LocalClock;
class ObjectiveScript;
class UIText;

// When the objective set is renewed: at 11:00 local time on the day after the previous renewal (or
// at the first frame after it), checked every frame, with the countdown "NEW MISSIONS IN : hh:mm" on
// the objective screen and the pause panel, and the new-objectives notification when the player
// leaves with time to go.
class ObjectiveTimer : public Component {
public:
    static constexpr int NOTIFICATION_ID = 2;
    static constexpr int RENEWAL_HOUR = 11;
    // The longest wait a renewal can leave (one made at midnight waits 35 hours), with an hour for a
    // daylight-saving change. A longer wait means the clock was set back: the next renewal is then
    // counted from the new time instead of waiting days for it.
    static constexpr int64_t LONGEST_WAIT = 36 * 3600;

    LocalTime nextDay;
    std::string nextDayInString;
    UIText* objectiveTimerText = nullptr;
    UIText* pauseObjectiveTimerText = nullptr;
    ObjectiveScript* _objScript = nullptr;
    int64_t sleepTimer = 0;

    void Awake() override;
    void Start() override;
    // The timer routine: one step per frame while running.
    void Update() override;
    void OnApplicationPause(bool pause) override;

    // Starts the routine afresh when objectives are switched on; otherwise nothing.
    void StartObjectiveTimer();
    void StartTimer();
    bool running() const { return running_; }

    // The countdown text for a wait of this many seconds ("34:29", "5:30", "05:07", "00:01").
    static std::string FormatTimeLeft(int64_t seconds);
    // 11:00 on the day after the given moment.
    static LocalTime NextRenewalAfter(LocalTime now);

private:
    LocalTime Now() const;
    void ShowTimeLeft(const std::string& text);
    void StoreNextDay();

    Prefs prefs_;
    const LocalClock* clock_ = nullptr;
    bool running_ = false;
    bool firstStep_ = true;
    // The whole minutes of the countdown last shown: the text changes only when they do.
    int64_t shownMinutes_ = -1;
};
