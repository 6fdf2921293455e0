#pragma once

#include "field/MatchLink.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Vector3.h"

#include <vector>

class BallControl;
class Batsman;
class PlaceFielders;
class Transform;

// The built-in player. It watches what a person sees (the runners, the ball, the fielders) and presses
// what a person presses (taps, swipes, a shake), through the scene's input so that a recording
// captures it. Skill below 1 makes it miss the perfect-run window and misjudge runs.
class AutoPlayer : public Component {
public:
    // How well it plays, 0 to 1.
    float skill = 0.8f;
    // What it has learnt of the game by watching: the throw's speed, the pick-up, the crease line.
    float throwSpeed = 12.0f;
    float pickUpTime = 0.35f;
    float creaseLine = 1.5f;
    float runEnd = 2.05f;
    // Seconds it wants in hand before it sets off on a run.
    float safetyMargin = 0.2f;
    // Seconds between seeing the shot and the first tap.
    float reaction = 0.35f;
    // Seconds the level screen waits before it taps to start the over.
    float startDelay = 1.0f;

    void Start() override;
    void LateUpdate() override;

private:
    enum class Phase { Waiting, Shot, Running, Holding };

    // Takes in where the fielders stand (once a ball, as they are placed anew each over).
    void SeeFielders();
    void Tap();
    void Swipe();
    void Shake();
    // Seconds until the ball reaches the stumps, as a person would judge it.
    float BallArrival() const;
    // Seconds the runner heading for the counting end needs to reach a crease.
    float RunTime(float speed) const;
    Batsman* Runner() const;
    bool Judge(float runTime);

    MatchLink match_;
    Random random_;
    Batsman* b1_ = nullptr;
    Batsman* b2_ = nullptr;
    BallControl* ball_ = nullptr;
    PlaceFielders* field_ = nullptr;
    std::vector<const Transform*> fielders_;
    Phase phase_ = Phase::Waiting;
    double phaseTime_ = 0;
    double lastTap_ = -10;
    double levelSince_ = -1;
    Vector3 lastBall_{};
    Vector3 ballVelocity_{};
    bool dived_ = false;
    bool shook_ = false;
    int lastState_ = 0;
    int lateFrames_ = 0;
};
