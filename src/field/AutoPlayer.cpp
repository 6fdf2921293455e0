/*
 * Plays the match by itself, deciding once a frame, after the other updates, what a person would
 * press. It starts the over from the level screen, then follows each ball through phases: waiting
 * for the hit, judging the first run, running, and holding once a further run looks too risky.
 * Each decision to run compares the runner's time with an estimate of when the ball gets back,
 * blurred by skill. Fielder positions are gathered when the shot is first seen, so the estimates
 * depend on that step.
 */
#include "field/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "field/BallControl.h"
#include "field/Batsman.h"
#include "field/IFielder.h"
#include "field/PlaceFielders.h"
#include "field/Tagged.h"
#include "platform/runtime/Scene.h"

namespace {

constexpr int LEVEL_STATE = 2;
// Its own draws, so that the game's one generator runs the same with or without it.
constexpr uint64_t OWN_SEED = 0x5a17ULL;
// Stands for a time that never comes, yet stays finite so sums and comparisons still work.
constexpr float NEVER = 1e6f;

Vector3 Flat(Vector3 v) {
    return Vector3{v.x, 0, v.z};
}

}  // namespace

void AutoPlayer::Start() {
    Scene& s = scene();
    match_.Find(s);
    // Derived from the scene's seed, so the same scene seed gives the same decisions.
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
        if (const auto* c = dynamic_cast<Component*>(f)) fielders_.push_back(&c->transform());
    }
}

void AutoPlayer::Tap() {
    const Vector2 size = scene().screenSize();
    const Vector2 at{size.x * 0.5f, size.y * 0.5f};
    scene().input().QueueTouch({TouchEvent::Phase::Down, at, 0});
    scene().input().QueueTouch({TouchEvent::Phase::Up, at, 0});
    lastTap_ = scene().time().time;
}

void AutoPlayer::Swipe() {
    const Vector2 size = scene().screenSize();
    const Vector2 from{size.x * 0.5f, size.y * 0.3f};
    scene().input().QueueTouch({TouchEvent::Phase::Down, from, 0});
    scene().input().QueueTouch({TouchEvent::Phase::Up, Vector2{from.x, from.y + size.y * 0.25f}, 0});
}

void AutoPlayer::Shake() {
    scene().input().QueueAcceleration(Vector3{2.5f, 1.5f, 0});
}

// The batsman who is not the striker, whose arrival opens the perfect-run window.
Batsman* AutoPlayer::Runner() const {
    if (b1_ == nullptr || b2_ == nullptr) return nullptr;
    return b1_->IsStriker() ? b2_ : b1_;
}

float AutoPlayer::RunTime(float speed) const {
    if (b1_ == nullptr || speed <= 0) return NEVER;
    // From where a runner stands at one end to the crease line at the other.
    return (std::fabs(b1_->GetPositionZ()) + creaseLine) / speed;
}

// A ball on its way in needs only its flight to the nearer stumps. Otherwise the time is reaching
// the fielder, picking up and throwing: 3 units away at speed 2, with the fielder 6 from the
// centre, gives 1.5 + 0.35 + 6 / 12 = 2.35 seconds.
float AutoPlayer::BallArrival() const {
    if (ball_ == nullptr) return NEVER;
    const Vector3 b = Flat(ball_->getPos());
    const float speed = Flat(ballVelocity_).Magnitude();
    // The fielder closest to where the ball is going (where it is, once it has stopped).
    const Vector3 ahead = b + Flat(ballVelocity_) * 0.5f;
    float best = NEVER;
    Vector3 fielder = b;
    for (const Transform* t : fielders_) {
        const Vector3 p = Flat(t->position());
        const float d = Vector3::Distance(p, ahead);
        if (d < best) {
            best = d;
            fielder = p;
        }
    }
    const float toWickets =
        std::min(Vector3::Distance(b, Vector3{0, 0, runEnd}), Vector3::Distance(b, Vector3{0, 0, -runEnd}));
    // Counts as a throw when the ball moves towards the centre, has left the fielder's reach and
    // is nearer the centre than he is.
    const bool thrown = speed > 0.5f && Vector3::Dot(Flat(ballVelocity_), -b) > 0 &&
                        Vector3::Distance(b, fielder) > 0.8f &&
                        b.Magnitude() < Vector3::Distance(fielder, Vector3{});
    if (thrown) return toWickets / std::max(speed, 0.1f);
    // A ball that has nearly stopped counts as already at the fielder, which also avoids dividing
    // by a tiny speed.
    const float toFielder = speed > 0.3f ? Vector3::Distance(b, fielder) / speed : 0.0f;
    return toFielder + pickUpTime + fielder.Magnitude() / throwSpeed;
}

// At skill 0.8 the error is at most 0.2 seconds, so a 1.75 second run against a 2.35 second return
// is taken even at worst: 1.95 < 2.15.
bool AutoPlayer::Judge(float runTime) {
    // A weaker player misreads the throw by up to a second either way.
    const float error = random_.Range(-1.0f, 1.0f) * (1.0f - skill);
    return runTime + safetyMargin < BallArrival() + error;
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
        if (now - levelSince_ > startDelay) {
            // Pushed far ahead so that StartOver is called once per visit to this state; a change
            // of state sets the clock again.
            levelSince_ = now + 1e6;
            match_.StartOver();
        }
        return;
    }
    if (!match_.InPlay() || b1_ == nullptr || b2_ == nullptr || ball_ == nullptr) return;

    const BatsmanShared& sh = b1_->shared();
    if (sh.canBat) {
        phase_ = Phase::Waiting;
        dived_ = false;
        lateFrames_ = 0;
        if (ball_->IsShown() && match_.ShouldSpawnPowerUp() && !shook_) {
            shook_ = true;
            Shake();
        } else if (shook_) {
            // The frame after a shake sends a plain downward reading, which ends the shake and
            // allows another if the power shot is still on offer.
            shook_ = false;
            s.input().QueueAcceleration(Vector3{0, -1, 0});
        }
        return;
    }
    shook_ = false;
    Batsman* runner = Runner();
    if (runner == nullptr) return;
    switch (phase_) {
        case Phase::Waiting:
            SeeFielders();
            phase_ = Phase::Shot;
            phaseTime_ = now;
            break;
        case Phase::Shot:
            if (now - phaseTime_ < reaction) break;
            // A tap takes effect only after a fixed update, so the gap prevents a second tap while
            // the first is pending.
            if (!sh.didStartRunning && now - lastTap_ > 0.4) {
                if (Judge(RunTime(runner->GetSpeed()))) {
                    Tap();
                } else {
                    phase_ = Phase::Holding;
                }
            }
            if (sh.didStartRunning) phase_ = Phase::Running;
            break;
        case Phase::Running: {
            const float z = runner->GetPositionZ();
            const bool home = runner->GetCreaseStatus();
            if (runner->boosterOpen()) {
                // In the window: a perfect tap, unless it misses the moment or the next run is not on.
                if (lateFrames_ == 0 && random_.Value() > skill * 0.9f + 0.1f)
                    lateFrames_ = random_.Range(16, 30);
                const float nextRun = RunTime(runner->GetSpeed() + runner->boostInc);
                if (lateFrames_ == 0 && now - lastTap_ > 0.3) {
                    if (Judge(nextRun))
                        Tap();
                    else
                        phase_ = Phase::Holding;
                }
            } else if (lateFrames_ > 0 && home) {
                // The late tap is counted down only once the window has shut with the runner still
                // in his crease, and is judged at normal speed, as no boost is gained.
                if (--lateFrames_ == 0) {
                    if (Judge(RunTime(b1_->speed)))
                        Tap();
                    else
                        phase_ = Phase::Holding;
                }
            } else if (!home && !dived_ && std::fabs(z) > 0.5f) {
                // A throw that will beat the runner: dive for the line.
                const float left =
                    std::max(0.0f, creaseLine - std::fabs(z)) / std::max(runner->GetSpeed(), 0.1f);
                const float arrival = BallArrival();
                // Dives only when the ball wins by less than 0.6 seconds, since a dive could not
                // make up more.
                if (left > 0.05f && arrival < left && left - arrival < 0.6f &&
                    std::fabs(z) > creaseLine - 1.2f) {
                    dived_ = true;
                    Swipe();
                }
            }
            break;
        }
        case Phase::Holding:
            break;
    }
}
