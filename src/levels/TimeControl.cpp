/*
 * Runs the prize countdown, the counting of a streak bonus, the play speed and the pause
 * bookkeeping. Awake fetches the services, and Start restores the saved prize moment before
 * launching timerOn, which checks it every frame and ends once the prize is due. GetGiftButton
 * stops that routine, lets ShowGift save the next moment, and starts it again. The bonus takes
 * another path: SetBounce fixes the chunk size and the number of bounces, and each bounce calls
 * BonusChunkStep to hand one chunk to the score.
 */
#include "levels/TimeControl.h"

#include <cmath>
#include <cstdio>

#include "core/GST.h"
#include "core/IHUDControl.h"
#include "core/Keys.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/LocalClock.h"
#include "platform/services/Notifier.h"
#include "platform/ui/UIFade.h"
#include "platform/ui/UIImage.h"

TimeControl* TimeControl::instance = nullptr;

namespace {

// A prize counts as due this long before its stored moment.
constexpr int64_t DUE_MARGIN_SECONDS = 60;
constexpr float PRIZE_FADE_SECONDS = 0.2f;
constexpr float BOUNCE_SCALE = 1.1f;
constexpr float BOUNCE_HALF_SECONDS = 0.1f;
constexpr float BOUNCE_PAUSE_SECONDS = 0.05f;
constexpr float BOUNCE_SECONDS = 2 * BOUNCE_HALF_SECONDS;
const Vector3 WIN_PARTICLE_AT{0, 12, 15};
const Vector3 COIN_PARTICLE_AT{0, 12.7f, 13.9f};
const char* const GIFT_TITLE = "Zintara";
const char* const GIFT_MESSAGE = "Collect your Man of the Match award! :)";

}  // namespace

void TimeControl::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    clock_ = scene().services().clock;
    notifier_ = scene().services().notifier;
    if (IHUDControl* found = scene().FindUnderTagged<IHUDControl>("HudObject")) hud = found;
}

void TimeControl::Start() {
    gst_ = scene().FindComponent<GST>();
    // ReadSaveTime parses this field and timerOn compares against NextGiftIn, so the text must be
    // loaded first and the routine started last.
    SaveTime = prefs_.Get(Keys::saveTime);
    min = prefs_.Get(Keys::mini);
    NextGiftIn = ReadSaveTime();
    timerRoutine_ = StartCoroutine(timerOn());
    prefs_.Set(Keys::LoseCount, 0);
    prefs_.Set(Keys::CountPush, 0);
}

void TimeControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

LocalTime TimeControl::Now() const {
    return clock_ != nullptr ? clock_->Now() : LocalTime::Earliest();
}

// An empty or unreadable text gives the earliest time, which makes the prize due at once; the
// message about an unreadable one is printed once per component.
LocalTime TimeControl::ReadSaveTime() {
    if (SaveTime.empty()) return LocalTime::Earliest();
    if (const auto t = LocalTime::Parse(SaveTime)) return *t;
    if (!reportedBadSaveTime_) {
        std::fprintf(stderr, "zintara: stored \"saveTime\" \"%s\" is not a date-time; the prize is due now\n",
                     SaveTime.c_str());
        reportedBadSaveTime_ = true;
    }
    return LocalTime::Earliest();
}

// Upper bounds are inclusive: a streak of 14 plays at 1.0, 15 at 1.1 and 61 at 1.3.
float TimeControl::TimeScaleForStreak(int s) {
    if (s <= 14) return 1.0f;
    if (s <= 24) return 1.1f;
    if (s <= 35) return 1.15f;
    if (s <= 45) return 1.2f;
    if (s <= 60) return 1.25f;
    return 1.3f;
}

float TimeControl::NewTimeScale() const {
    if (gst_ == nullptr || gst_->CurrentState() != GST::GAME_PLAY) return 1.0f;
    return TimeScaleForStreak(gst_->GetStreak());
}

// Starting from 1, repeated calls give 4, 7, 16, 31, 61, 121, 181 and then 361 minutes, where it
// stays. Each result must fall into the next band, or the ladder would stall or skip a rung.
int TimeControl::NextInterval(int minutes) {
    if (minutes < 2) return 4;
    if (minutes <= 4) return 7;
    if (minutes <= 8) return 16;
    if (minutes <= 17) return 31;
    if (minutes <= 32) return 61;
    if (minutes <= 63) return 121;
    if (minutes <= 131) return 181;
    return 361;
}

// True while the player must still wait. For a prize stored at 12:00:00 it is true at 11:58:59 and
// false from 11:59:00.
bool TimeControl::Check() const {
    return NextGiftIn > Now().PlusSeconds(DUE_MARGIN_SECONDS);
}

Routine TimeControl::timerOn() {
    // No wait lasts -1 minutes here, so the first pass after a restart writes the captions.
    shownMinutes_ = -1;
    while (true) {
        const LocalTime now = Now();
        if (!(NextGiftIn > now.PlusSeconds(DUE_MARGIN_SECONDS))) {
            timer = "WIN PRIZE";
            scene().tweens().Float([this] { return prizeAlpha; }, [this](float a) { prizeAlpha = a; }, 1.0f,
                                   PRIZE_FADE_SECONDS);
            for (GameObject* o : {PrizeButton, PrizeImage}) {
                if (UIImage* image = o != nullptr ? o->GetComponent<UIImage>() : nullptr)
                    UIFade::Image(scene().tweens(), *image, 1.0f, PRIZE_FADE_SECONDS);
            }
            prizeReady = true;
            co_return;
        }
        prizeReady = false;
        dur = NextGiftIn.SecondsSince(now);
        // The captions change once a minute; rebuilding them every frame would allocate every frame.
        const int64_t totalMinutes = dur / 60;
        if (totalMinutes != shownMinutes_) {
            shownMinutes_ = totalMinutes;
            // A dur of 3725 seconds is 62 minutes, shown as "01:02". The 0 before the hours is
            // fixed text and suits single digits; the longest step of NextInterval, 361 minutes,
            // shows as "06:01".
            const int64_t hours = totalMinutes / 60 % 24;
            const int64_t minutes = totalMinutes % 60;
            char text[32];
            std::snprintf(text, sizeof text, "0%lld:%02lld", static_cast<long long>(hours),
                          static_cast<long long>(minutes));
            ret = text;
            timer = "PRIZE\n" + ret;
            // Hours and minutes: without the units "00:05" reads as five seconds.
            NextGift = "NEXT GIFT IN " + ret + " (H:MM)";
        }
        co_await WaitFrames{1};
    }
}

// Only a due prize with get set moves the ladder on. The new wait counts from now, not from the
// old moment, and is saved together with min so that a restart resumes on the same rung. Clearing
// get makes further calls fail until it is set again, as GetGiftButton does.
bool TimeControl::ShowGift() {
    NextGiftIn = ReadSaveTime();
    const LocalTime now = Now();
    if (!(now.PlusSeconds(DUE_MARGIN_SECONDS) > NextGiftIn) || !get) return false;
    min = NextInterval(min);
    NextGiftIn = now.PlusMinutes(min);
    dur = NextGiftIn.SecondsSince(now);
    SaveTime = NextGiftIn.ToText();
    prefs_.Set(Keys::saveTime, SaveTime);
    prefs_.Set(Keys::mini, min);
    get = false;
    return true;
}

bool TimeControl::GetGiftButton() {
    // The running countdown is stopped so that two never write the same captions; one that ended
    // at a due prize has to be started anew for the next wait.
    StopCoroutine(timerRoutine_);
    get = true;
    const bool due = ShowGift();
    timerRoutine_ = StartCoroutine(timerOn());
    return due;
}

void TimeControl::OnApplicationPause(bool paused) {
    if (paused) {
        NextGiftIn = ReadSaveTime();
        // Seconds until the prize counts as due, a minute before its stored moment: 10 minutes
        // away gives 540. A prize already due gets no reminder.
        const int64_t d = NextGiftIn.SecondsSince(Now().PlusSeconds(DUE_MARGIN_SECONDS));
        if (d > 0 && prefs_.Get(Keys::NeedNotificationForObjectives) == 0 && notifier_ != nullptr) {
            notifier_->ScheduleNotification(GIFT_NOTIFICATION, static_cast<float>(std::llabs(d)), GIFT_TITLE,
                                            GIFT_MESSAGE);
        }
        return;
    }
    if (notifier_ != nullptr) notifier_->CancelNotification(GIFT_NOTIFICATION);
    prefs_.Set(Keys::SessionCount, prefs_.Get(Keys::SessionCount) + 1);
    prefs_.Set(Keys::LoseCount, 0);
    prefs_.Set(Keys::AdCount, 0);
    prefs_.Set(Keys::CountPush, 0);
    prefs_.Set(Keys::ViewAd, 0);
    if (prefs_.Get(Keys::numHai) == 1) prefs_.Set(Keys::num, 1);
    prefs_.Set(Keys::numCheck, 0);
    const int ratekro = prefs_.Get(Keys::ratekro);
    // Goes up by one with each resume until it reaches 5, then stays there.
    if (ratekro <= 4) prefs_.Set(Keys::ratekro, ratekro + 1);
    if (prefs_.Get(Keys::JustStarted) == 1) prefs_.Set(Keys::JustStarted, 0);
}

// These sizes hold SetBounce to at most five bounces: 15 goes in threes, 20 in fours and 21 in one
// piece.
int TimeControl::BonusChunk(int s) {
    if (s < 5) return 1;
    if (s <= 8) return 2;
    if (s <= 15) return 3;
    if (s <= 20) return 4;
    return s;
}

void TimeControl::SetBounce() {
    if (gst_ == nullptr) return;
    const int s = gst_->GetStreak();
    const int S = gst_->GetScore();
    if (hud != nullptr) hud->StoreHighscore(S + s);
    bonusChunk_ = BonusChunk(s);
    // Rounds up, so that a last partial chunk gets its own bounce: a streak of 7 has chunks of 2
    // and (7 + 1) / 2 = 4 bounces, adding 2, 2, 2 and 1.
    const int loops = s > 0 ? (s + bonusChunk_ - 1) / bonusChunk_ : 0;
    TimeToGo = static_cast<float>(loops) * BOUNCE_SECONDS;
    bonusRemaining_ = std::max(s, 0);
    if (loops == 0) return;

    Tweens& tweens = scene().tweens();
    Sequence bounce = tweens.NewSequence();
    bounce.SetTarget(&gameObject());
    if (Score != nullptr) {
        bounce.Append(tweens.Scale(Score->transform, Vector3{BOUNCE_SCALE, BOUNCE_SCALE, BOUNCE_SCALE},
                                   BOUNCE_HALF_SECONDS));
        bounce.AppendCallback([this] { BonusChunkStep(); });
        bounce.Append(tweens.Scale(Score->transform, Vector3{1, 1, 1}, BOUNCE_HALF_SECONDS));
    } else {
        // Without a score object, equal waits keep the steps at the same pace, so the bonus is
        // still counted.
        bounce.AppendInterval(BOUNCE_HALF_SECONDS);
        bounce.AppendCallback([this] { BonusChunkStep(); });
        bounce.AppendInterval(BOUNCE_HALF_SECONDS);
    }
    bounce.AppendInterval(BOUNCE_PAUSE_SECONDS);
    bounce.SetLoops(loops);
}

void TimeControl::BonusChunkStep() {
    int chunk = 0;
    if (bonusRemaining_ >= bonusChunk_) {
        chunk = bonusChunk_;
        bonusRemaining_ -= bonusChunk_;
    } else {
        chunk = bonusRemaining_;
        bonusRemaining_ = 0;
    }
    if (gst_ == nullptr) return;
    // The text adds the chunk itself because it is made before UpdateScore receives it.
    ScoreText = std::to_string(gst_->GetScore() + chunk);
    gst_->UpdateScore(chunk);
}

// Keeps at most one effect alive: switching on twice creates nothing new. Clearing the pointer
// after Destroy lets the next call create another and keeps the destroyed object from being used.
void TimeControl::ParticleToggle(bool em) {
    if (em) {
        if (CreateParticle == nullptr) CreateParticle = scene().Instantiate("winParticle", WIN_PARTICLE_AT);
        return;
    }
    if (CreateParticle != nullptr) scene().Destroy(*CreateParticle);
    CreateParticle = nullptr;
}

void TimeControl::CoinParticle(bool em) {
    if (em) {
        if (CreateCoinParticle == nullptr) {
            CreateCoinParticle = scene().Instantiate("CoinParticale", COIN_PARTICLE_AT);
            if (CreateCoinParticle != nullptr)
                CreateCoinParticle->transform.localEulerAngles = Vector3{90, 0, 0};
        }
        return;
    }
    if (CreateCoinParticle != nullptr) scene().Destroy(*CreateCoinParticle);
    CreateCoinParticle = nullptr;
}
