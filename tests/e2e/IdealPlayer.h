#pragma once

#include <algorithm>
#include <cmath>

#include "SceneHarness.h"
#include "autoplay/AutoPlayer.h"
#include "core/GST.h"
#include "field/BallControl.h"
#include "field/FielderControl.h"
#include "field/PlaceFielders.h"
#include "levels/LevelGenerator.h"

// A player who knows each ball's plan and plays it to the frame: the first tap as soon as taps are
// taken, then a tap on the very frame the perfect-run window opens while the ball still allows a run,
// and a dive when the throw would beat the runners and a dive gets them home. It never takes a power
// shot. Whatever it loses is lost by the plan, not by the player. The scene's own built-in player
// keeps the screens going between games; its hand on the field is taken off.
class IdealPlayer {
public:
    explicit IdealPlayer(SceneHarness& h) : h_(h) {
        if (auto* own = h.scene.FindComponent<AutoPlayer>()) own->SetEnabled(false);
        b1_ = h.scene.FindWithTag("Batsman1")->GetComponent<Batsman>();
        b2_ = h.scene.FindWithTag("Batsman2")->GetComponent<Batsman>();
        ball_ = h.scene.FindWithTag("Ball")->GetComponent<BallControl>();
        field_ = h.scene.FindWithTag("FieldList")->GetComponent<PlaceFielders>();
    }

    // Plays the frame just stepped.
    void Play() {
        const GST* gst = GST::instance;
        const LevelGenerator* levels = LevelGenerator::instance;
        if (gst == nullptr || levels == nullptr) return;
        const double now = h_.scene.time().time;
        if (gst->CurrentState() == GST::GAME_LEVEL) {
            if (levelSince_ < 0) levelSince_ = now;
            if (now - levelSince_ > LEVEL_WAIT) GST::instance->SetState(GST::GAME_PLAY);
            return;
        }
        levelSince_ = -1;
        const BatsmanShared& sh = b1_->shared();
        if (gst->CurrentState() != GST::GAME_PLAY || sh.canBat) {
            ballInPlay_ = false;
            return;
        }
        if (!ballInPlay_) {
            ballInPlay_ = true;
            hitAt_ = now;
            lastTap_ = -1;
            runsBefore_ = levels->currentRuns;
            const int i = std::clamp(levels->currentBall - 1, 0, static_cast<int>(levels->runs.size()) - 1);
            planned_ = levels->runs.empty() ? 0 : static_cast<int>(levels->runs[static_cast<size_t>(i)]);
            wasOpen_ = false;
            dived_ = false;
        }
        const int made = levels->currentRuns - runsBefore_;
        const bool open = b1_->boosterOpen();
        if (!sh.didStartRunning) {
            if (planned_ > 0 && now - hitAt_ >= b1_->inputDelay && now - lastTap_ > TAP_SETTLE) Tap(now);
        } else if (open && !wasOpen_ && made < planned_) {
            Tap(now);
        } else if (!dived_ && DiveSaves()) {
            dived_ = true;
            h_.Swipe();
        }
        wasOpen_ = open;
    }

private:
    static constexpr double LEVEL_WAIT = 1.0;
    static constexpr double TAP_SETTLE = 0.1;
    // Where a runner's body is inside his ground, and the bails' time to come off after a take.
    static constexpr float HOME_Z = 1.5f;
    static constexpr float STUMP_TIME = 0.35f;

    void Tap(double now) {
        h_.Tap();
        lastTap_ = now;
    }

    bool Thrown() const {
        for (IFielder* f : field_->AllFielders()) {
            if (const auto* c = dynamic_cast<const FielderControl*>(f); c != nullptr && c->hasTouchedBall)
                return true;
        }
        return false;
    }

    // The throw is in the air: its time to the stumps against the runners' time home, on foot and diving.
    bool DiveSaves() const {
        if (b1_->shared().inCrease || !Thrown()) return false;
        const float speed = std::hypot(ball_->vX, ball_->vZ);
        if (speed <= 0.1f) return false;
        const Vector3 p = ball_->getPos();
        const float arrival = std::hypot(ball_->currentTarget.x - p.x, ball_->currentTarget.z - p.z) / speed +
                              (ball_->IsDirectHit() ? 0.0f : STUMP_TIME);
        float left = 0;
        for (const Batsman* b : {b1_, b2_})
            left = std::max(left, b->IsStriker() ? HOME_Z - b->GetPositionZ() : b->GetPositionZ() + HOME_Z);
        const float run = b1_->GetSpeed();
        return left > 0 && left < b1_->diveBy && left / std::max(run, 0.1f) > arrival - 0.02f &&
               left / (run + b1_->diveSpeed) < arrival - 0.05f;
    }

    SceneHarness& h_;
    Batsman* b1_ = nullptr;
    Batsman* b2_ = nullptr;
    BallControl* ball_ = nullptr;
    PlaceFielders* field_ = nullptr;
    double levelSince_ = -1;
    bool ballInPlay_ = false;
    double hitAt_ = 0;
    double lastTap_ = -1;
    int runsBefore_ = 0;
    int planned_ = 0;
    bool wasOpen_ = false;
    bool dived_ = false;
};
