#include "autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "field/BallControl.h"
#include "field/Batsman.h"
#include "field/FielderControl.h"
#include "field/IFielder.h"
#include "field/PlaceFielders.h"
#include "field/Tagged.h"
#include "platform/runtime/Scene.h"

namespace {

constexpr int LEVEL_STATE = 2;
// Its own draws, so that the game's one generator runs the same with or without it.
constexpr uint64_t OWN_SEED = 0x5a17ULL;
constexpr float NEVER = 1e6f;
// Below this the ball is taken to lie still.
constexpr float BALL_AT_REST = 0.3f;
// A tap takes a frame to arrive and a physics step to act; it is not sent again meanwhile.
constexpr double TAP_SETTLE = 0.1;
// A weak player misreads the ball by up to this many seconds either way at skill 0; even the best
// person misreads it a little.
constexpr float MISJUDGE_AT_ZERO = 2.5f;
constexpr float MISJUDGE_AT_ONE = 0.15f;
// The chance of tapping inside the perfect-run window: at skill 0 and at skill 1 (a person reacting to
// the glow, however quick, misses one now and then).
constexpr float WINDOW_HIT_AT_ZERO = 0.1f;
constexpr float WINDOW_HIT_AT_ONE = 0.95f;
// A missed window: the tap comes this many frames late.
constexpr int LATE_MIN_FRAMES = 16;
constexpr int LATE_MAX_FRAMES = 30;
// A tap for the next run made too soon lands this far (in pitch units) short of the runner's ground.
constexpr float EARLY_MIN = 0.05f;
constexpr float EARLY_MAX = 0.35f;
// The six button is pressed again after this long if the power shot has not been taken yet.
constexpr double SIX_RETRY = 0.25;
// Seconds of a field where nothing moves before a person takes a fresh look at a run.
constexpr float STILL_RETHINK = 1.0f;
// Below this a fielder is taken to stand still (pitch units a second).
constexpr float FIELDER_AT_REST = 0.05f;

Vector3 Flat(Vector3 v) {
    return Vector3{v.x, 0, v.z};
}

}  // namespace

void AutoPlayer::Start() {
    Scene& s = scene();
    match_.Find(s);
    random_.Seed(s.random().seed() ^ OWN_SEED);
    b1_ = FindTagged<Batsman>(s, "Batsman1");
    b2_ = FindTagged<Batsman>(s, "Batsman2");
    ball_ = FindTagged<BallControl>(s, "Ball");
    field_ = FindTagged<PlaceFielders>(s, "FieldList");
}

void AutoPlayer::SeeFielders() {
    fielders_.clear();
    if (field_ == nullptr) return;
    for (IFielder* f : field_->AllFielders()) {
        if (const auto* c = dynamic_cast<const FielderControl*>(f)) fielders_.push_back(c);
    }
}

void AutoPlayer::Tap() {
    const Vector2 size = scene().screenSize();
    const Vector2 at{size.x * 0.5f, size.y * 0.5f};
    scene().input().QueueTouch({TouchEvent::Phase::Down, at, 0});
    scene().input().QueueTouch({TouchEvent::Phase::Up, at, 0});
    phaseTime_ = scene().time().time;
}

void AutoPlayer::Swipe() {
    const Vector2 size = scene().screenSize();
    const Vector2 from{size.x * 0.5f, size.y * 0.3f};
    scene().input().QueueTouch({TouchEvent::Phase::Down, from, 0});
    scene().input().QueueTouch({TouchEvent::Phase::Up, Vector2{from.x, from.y + size.y * 0.25f}, 0});
}

void AutoPlayer::PressSix() {
    // The S key presses the six button, as a player at a keyboard does.
    scene().input().QueueKey(Key::Power);
    sixPressed_ = scene().time().time;
}

Batsman* AutoPlayer::CountingRunner() const {
    if (b1_ == nullptr || b2_ == nullptr) return nullptr;
    return b1_->IsStriker() ? b2_ : b1_;
}

const FielderControl* AutoPlayer::Chaser() const {
    // The one who has thrown, else the one running for the ball nearest to it.
    const Vector3 b = ball_ != nullptr ? Flat(ball_->getPos()) : Vector3{};
    const FielderControl* best = nullptr;
    float nearest = NEVER;
    for (const FielderControl* f : fielders_) {
        if (f->hasTouchedBall) return f;
        if (!f->chaseBall) continue;
        const float d = Vector3::Distance(Flat(f->transform().position()), b);
        if (d < nearest) {
            nearest = d;
            best = f;
        }
    }
    return best;
}

void AutoPlayer::NewDecision() {
    const float spread = MISJUDGE_AT_ONE + (MISJUDGE_AT_ZERO - MISJUDGE_AT_ONE) * (1.0f - skill);
    error_ = random_.Range(-1.0f, 1.0f) * spread;
}

void AutoPlayer::NewAnticipation() {
    const float chance = shortRunChanceAtZero + (shortRunChanceAtOne - shortRunChanceAtZero) * skill;
    earlyBy_ = random_.Value() < chance ? random_.Range(EARLY_MIN, EARLY_MAX) : 0.0f;
}

bool AutoPlayer::FieldStandsStill(float dt) {
    const FielderControl* chaser = Chaser();
    const Vector3 at = chaser != nullptr ? Flat(chaser->transform().position()) : Vector3{};
    const bool fielderStill =
        chaser == nullptr || (dt > 0 && Vector3::Distance(at, chaserLast_) / dt < FIELDER_AT_REST);
    chaserLast_ = at;
    if (dt <= 0) return false;
    if (!fielderStill || Flat(ballVelocity_).Magnitude() > BALL_AT_REST) {
        stillFor_ = 0;
        return false;
    }
    stillFor_ += dt;
    if (stillFor_ < STILL_RETHINK) return false;
    stillFor_ = 0;
    return true;
}

bool AutoPlayer::TapsEarly(const Batsman& runner) const {
    // Going for the next run's perfect tap, it taps a moment before the runner is home.
    if (earlyBy_ <= 0 || b1_->shared().inCrease) return false;
    const float left = GroundLeft();
    return left > 0 && left < earlyBy_ && RunIsOn(runner.GetSpeed() + runner.boostInc);
}

float AutoPlayer::RunTime(float speed) const {
    if (b1_ == nullptr || b2_ == nullptr || speed <= 0) return NEVER;
    // Both runners must make their ground; each goes to the end he is not at.
    float longest = 0;
    for (const Batsman* b : {b1_, b2_}) {
        const float goal = b->IsStriker() ? -creaseLine : creaseLine;
        longest = std::max(longest, std::fabs(goal - b->GetPositionZ()));
    }
    return longest / speed;
}

float AutoPlayer::BallArrival() const {
    if (ball_ == nullptr) return NEVER;
    const FielderControl* chaser = Chaser();
    if (chaser == nullptr) return NEVER;
    const Vector3 b = Flat(ball_->getPos());
    const Vector3 v = Flat(ballVelocity_);
    const float speed = v.Magnitude();
    // A star (the "*" over him) hits the stumps direct: nobody has to take the throw and break them.
    const float taking = chaser->isStar ? 0.0f : stumpTime;
    if (chaser->hasTouchedBall) {
        // Thrown: it is coming in to the nearer wicket.
        const float toWicket = std::min(Vector3::Distance(b, Vector3{0, 0, creaseLine}),
                                        Vector3::Distance(b, Vector3{0, 0, -creaseLine}));
        return toWicket / std::max(speed, throwSpeed) + taking;
    }
    // Still to be fielded: the fielder meets the ball on its line (or where it lies).
    const Vector3 f = Flat(chaser->transform().position());
    Vector3 meet = b;
    float ballTime = 0;
    if (speed > BALL_AT_REST) {
        const Vector3 dir = v / speed;
        const float along = std::max(0.0f, Vector3::Dot(f - b, dir));
        meet = b + dir * along;
        ballTime = along / speed;
    }
    const float fielderTime = Vector3::Distance(f, meet) / std::max(fielderSpeed, 0.1f);
    return std::max(ballTime, fielderTime) + pickUpTime + meet.Magnitude() / std::max(throwSpeed, 0.1f) +
           taking;
}

float AutoPlayer::GroundLeft() const {
    if (b1_ == nullptr || b2_ == nullptr) return 0;
    float longest = 0;
    for (const Batsman* b : {b1_, b2_}) {
        const float goal = b->IsStriker() ? creaseLine : -creaseLine;
        const float z = b->GetPositionZ();
        longest = std::max(longest, b->IsStriker() ? goal - z : z - goal);
    }
    return std::max(0.0f, longest);
}

bool AutoPlayer::RunIsOn(float speed) const {
    return RunTime(speed) + safetyMargin < BallArrival() + error_;
}

void AutoPlayer::LateUpdate() {
    Scene& s = scene();
    const double now = s.time().time;
    const float dt = s.time().deltaTime;
    if (ball_ != nullptr) {
        const Vector3 p = ball_->getPos();
        if (dt > 0) ballVelocity_ = (p - lastBall_) / dt;
        lastBall_ = p;
    }
    const int state = match_.State();
    if (state != lastState_) levelSince_ = now;
    lastState_ = state;
    if (state == LEVEL_STATE) {
        if (startsOvers && now - levelSince_ > startDelay) {
            levelSince_ = now + 1e6;
            match_.StartOver();
        }
        return;
    }
    if (!match_.InPlay() || b1_ == nullptr || b2_ == nullptr || ball_ == nullptr) return;

    if (b1_->shared().canBat) {
        phase_ = Phase::Waiting;
        dived_ = false;
        lateFrames_ = 0;
        TakePowerShot(now);
        return;
    }
    sixDecided_ = false;
    PlayBall(now, dt);
}

void AutoPlayer::TakePowerShot(double now) {
    // The six button is lit: the power shot is earned. A good player takes it at once; a weaker one
    // sometimes lets a ball go by first (it stays earned).
    if (!match_.HasPowerShot() || !match_.ShouldSpawnPowerUp()) return;
    if (!sixDecided_) {
        sixDecided_ = true;
        const float chance = powerShotChanceAtZero + (1.0f - powerShotChanceAtZero) * skill;
        takesSix_ = random_.Value() < chance;
        sixPressed_ = now - SIX_RETRY + reaction;
    }
    if (takesSix_ && now - sixPressed_ >= SIX_RETRY) PressSix();
}

void AutoPlayer::PlayBall(double now, float dt) {
    Batsman* runner = CountingRunner();
    if (runner == nullptr) return;
    const BatsmanShared& sh = b1_->shared();
    const bool settling = now - phaseTime_ < TAP_SETTLE;
    // The fielders are seen afresh as each ball is hit (the field is rebuilt between overs).
    const bool stillField = phase_ != Phase::Waiting && FieldStandsStill(dt);
    switch (phase_) {
        case Phase::Waiting:
            SeeFielders();
            phase_ = Phase::Shot;
            phaseTime_ = now;
            windowSeen_ = false;
            thrownSeen_ = false;
            NewDecision();
            break;
        case Phase::Shot:
            if (now - phaseTime_ < reaction || settling) break;
            if (sh.didStartRunning) {
                phase_ = Phase::Running;
            } else if (RunIsOn(runner->GetSpeed())) {
                Tap();
                NewAnticipation();
            } else if (stillField) {
                NewDecision();
            }
            break;
        case Phase::Running: {
            if (settling) break;
            if (runner->boosterOpen() && !windowSeen_) {
                // The crease glows green: a tap now is a perfect run, unless the moment slips by.
                windowSeen_ = true;
                NewDecision();
                const bool misses =
                    random_.Value() > WINDOW_HIT_AT_ZERO + (WINDOW_HIT_AT_ONE - WINDOW_HIT_AT_ZERO) * skill;
                lateFrames_ = misses ? random_.Range(LATE_MIN_FRAMES, LATE_MAX_FRAMES) : 0;
            }
            if (windowSeen_) {
                if (lateFrames_ > 0 && --lateFrames_ > 0) break;
                const float speed =
                    runner->boosterOpen() ? runner->GetSpeed() + runner->boostInc : b1_->speed;
                if (RunIsOn(speed)) {
                    Tap();
                    windowSeen_ = false;
                    NewAnticipation();
                } else {
                    phase_ = Phase::Holding;
                }
                break;
            }
            if (TapsEarly(*runner)) {
                // Too soon: the runner turns back short of his ground and the run is lost.
                earlyBy_ = 0;
                Tap();
                break;
            }
            // On the way: a throw that will beat the runners, but not a dive, is dived for.
            const FielderControl* chaser = Chaser();
            if (dived_ || chaser == nullptr || !chaser->hasTouchedBall || match_.DiveBalance() <= 0) break;
            const float left = GroundLeft();
            const float arrival = BallArrival();
            if (left / std::max(runner->GetSpeed(), 0.1f) > arrival - 0.02f && left < diveLength - 0.05f &&
                left / diveSpeed < arrival - 0.05f) {
                dived_ = true;
                Swipe();
            }
            break;
        }
        case Phase::Holding: {
            // An overthrow sends the ball away again: a fresh look at another run.
            const FielderControl* chaser = Chaser();
            if (chaser != nullptr && chaser->hasTouchedBall) thrownSeen_ = true;
            if ((thrownSeen_ && chaser != nullptr && chaser->chaseBall) || stillField) {
                thrownSeen_ = false;
                phase_ = Phase::Shot;
                phaseTime_ = now - reaction;
                NewDecision();
            }
            break;
        }
    }
}
