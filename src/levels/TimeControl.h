#pragma once

#include <string>

#include "core/ITimeControl.h"
#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "platform/services/LocalTime.h"

class GameObject;
class GST;
class IHUDControl;
class LocalClock;
class Notifier;

// The game's clock-related behaviour: the speed of play by win streak, the prize countdown and its
// growing intervals, the pause and resume bookkeeping, the streak bonus counted into the score, and
// the two celebration particle effects.
class TimeControl : public Component, public ITimeControl {
public:
    static TimeControl* instance;

    // The prize notification's id.
    static constexpr int GIFT_NOTIFICATION = 1;

    LocalTime NextGiftIn = LocalTime::Earliest();
    int min = 1;
    std::string SaveTime;
    bool get = true;
    int64_t dur = 0;  // seconds left until NextGiftIn
    std::string ret;
    std::string timer;
    std::string NextGift;
    // The main menu's prize button and its picture; their opacity fades up when a prize is due.
    GameObject* PrizeButton = nullptr;
    GameObject* PrizeImage = nullptr;
    float prizeAlpha = 0;
    // The prize button's ready mode: its prize-taking actions on, its waiting message off.
    bool prizeReady = false;
    GameObject* Score = nullptr;
    std::string ScoreText;
    IHUDControl* hud = nullptr;
    float TimeToGo = 0;
    GameObject* CreateParticle = nullptr;
    GameObject* CreateCoinParticle = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    float NewTimeScale() const override;
    // The speed of play for a win streak, in play.
    static float TimeScaleForStreak(int streak);
    // The prize interval after `minutes` (one rung up the ladder).
    static int NextInterval(int minutes);
    // The bonus chunk for a streak: 1 below 5, then 2, 3, 4, and one chunk above 20.
    static int BonusChunk(int streak);

    // A prize was taken: starts the next interval when it was due (ShowGift) and restarts the
    // countdown; true when the prize was due.
    bool GetGiftButton();
    bool ShowGift();
    bool Check() const;
    const std::string& TimeLeft() const { return ret; }
    void SetBounce();
    void ParticleToggle(bool em);
    void CoinParticle(bool em);

private:
    Routine timerOn();
    LocalTime Now() const;
    LocalTime ReadSaveTime();
    void BonusChunkStep();

    GST* gst_ = nullptr;
    const LocalClock* clock_ = nullptr;
    Notifier* notifier_ = nullptr;
    Prefs prefs_;
    RoutineId timerRoutine_;
    int64_t shownMinutes_ = -1;
    int bonusRemaining_ = 0;
    int bonusChunk_ = 1;
    bool reportedBadSaveTime_ = false;
};
