#pragma once

#include <vector>

#include "field/MatchLink.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Vector3.h"

class BallControl;
class Batsman;
class FielderControl;
class PlaceFielders;

// The built-in player. It watches what a person sees (the runners, the crease glowing for a perfect
// run, the ball, which fielder runs for it and when he throws) and presses what a person presses
// (taps, swipes, the six button), through the scene's input so that a recording captures it. It never
// reads the over's plan. The lower its skill, the more it misses the perfect-run window, misjudges
// runs, taps for the next run before the runner is home (a short run) and lets an offered power shot
// go by; at skill 1 it is a very good person, not a perfect one: now and then it still slips.
class AutoPlayer : public Component {
public:
    // How well it plays, 0 to 1.
    float skill = 0.8f;
    // What a seasoned player has learnt of the game by watching it: how fast a throw comes in and a
    // fielder runs, how long a pick-up and a stumping take, and where a runner is safely home.
    float throwSpeed = 3.5f;
    float fielderSpeed = 5.0f;
    float pickUpTime = 0.25f;
    float stumpTime = 0.35f;
    float creaseLine = 1.6f;
    // What a dive gains: its length and the speed it is made at.
    float diveLength = 1.0f;
    float diveSpeed = 5.0f;
    // Seconds it wants in hand when it sets off on a run.
    float safetyMargin = 0.15f;
    // Seconds between seeing the shot and the first tap.
    float reaction = 0.35f;
    // The chance that it takes an offered power shot on a given ball: this at skill 0, rising to 1
    // at skill 1 (one left alone stays offered for the next ball).
    float powerShotChanceAtZero = 0.3f;
    // The chance, per run it means to go on from, that it taps before the runner has made his
    // ground (a short run): this at skill 0, falling to shortRunChanceAtOne at skill 1.
    float shortRunChanceAtZero = 0.16f;
    float shortRunChanceAtOne = 0.01f;
    // Seconds the level screen waits before it taps to start the over.
    float startDelay = 1.0f;
    // It starts each over itself; off when the screens' own player presses the level screen's button.
    bool startsOvers = true;

    void Start() override;
    void LateUpdate() override;

    // Seconds until the bails can come off, as a person judges it from the ball and the fielders.
    float BallArrival() const;
    // Seconds the runners standing at the ends need for the next run, at this speed.
    float RunTime(float speed) const;
    // How far the runners on their way still are from their ground.
    float GroundLeft() const;

private:
    enum class Phase { Waiting, Shot, Running, Holding };

    void SeeFielders();
    void Tap();
    void Swipe();
    void PressSix();
    // The runner heading for (or standing at) the non-striker's end: the one whose arrival counts.
    Batsman* CountingRunner() const;
    const FielderControl* Chaser() const;
    // A fresh misjudgement for the next decision, larger the weaker the player.
    void NewDecision();
    // At each arrival: whether the next tap comes too early, and how far short of home.
    void NewAnticipation();
    // Nobody moves on the field (a held fielder, a ball lying still): a person looks again.
    bool FieldStandsStill(float dt);
    bool TapsEarly(const Batsman& runner) const;
    bool RunIsOn(float speed) const;
    void PlayBall(double now, float dt);
    // Presses the six button while a power shot is offered, if it means to take it on this ball.
    void TakePowerShot(double now);

    MatchLink match_;
    Random random_;
    Batsman* b1_ = nullptr;
    Batsman* b2_ = nullptr;
    BallControl* ball_ = nullptr;
    PlaceFielders* field_ = nullptr;
    std::vector<const FielderControl*> fielders_;
    Phase phase_ = Phase::Waiting;
    double phaseTime_ = 0;
    double levelSince_ = -1;
    Vector3 lastBall_{};
    Vector3 ballVelocity_{};
    float error_ = 0;
    int lateFrames_ = 0;
    bool windowSeen_ = false;
    bool thrownSeen_ = false;
    bool dived_ = false;
    bool sixDecided_ = false;
    bool takesSix_ = false;
    double sixPressed_ = -1;
    float earlyBy_ = 0;
    Vector3 chaserLast_{};
    float stillFor_ = 0;
    int lastState_ = 0;
};
