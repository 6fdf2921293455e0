#pragma once

#include <memory>
#include <string>

#include "core/IBatsman.h"
#include "field/BatsmanShared.h"
#include "field/MatchLink.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

class BallControl;
class Bowl;
class DustPuff;
class ImpactFlash;
class GameObject;
class IAnimatable;
class IBowler;
class ICamera;
class ICoinSpawner;
class IInputable;
class IMoveable;
class IWicketKeeper;
class Wicket;

// A batsman. The striker plays the shot on contact with the delivery; each tap sends both runners to
// the other end, each arrival at the counting crease is a run; a swipe makes them dive.
class Batsman : public Component, public IBatsman {
public:
    // Animation states.
    static constexpr int SHOT_OFF_LEFT = 2, SHOT_ON_LEFT = 3, SHOT_OFF_RIGHT = 4, SHOT_ON_RIGHT = 5,
                         SHOT_STRAIGHT = 6, RUN_TO_BACK = 7, STAND_BACK = 8, DIVE_TO_BACK = 9,
                         RUN_TO_FRONT = 10, STAND_FRONT = 11, WALK_FRONT = 13, WALK_BACK = 15, CELEBRATE = 19,
                         DIVE_TO_FRONT = 21;

    Bowl* bowler = nullptr;
    BallControl* ball = nullptr;
    ICamera* cam = nullptr;
    GameObject* perfectText = nullptr;
    GameObject* TooSlowText = nullptr;
    GameObject* LateText = nullptr;
    // The dust where a dive lands; may be null.
    DustPuff* diveDust = nullptr;
    // The burst where the bat meets the ball; may be null.
    ImpactFlash* impactFlash = nullptr;
    bool strikerEnd = false;
    bool isRunning = false;
    // Places, speeds and times of the field are set by the scene from data/field.json.
    Vector3 strikerPos{};
    Vector3 runnerPos{};
    float speed{};
    Vector3 initStrikerPos{};
    Vector3 initRunnerPos{};
    bool useCollider = false;
    bool isDiving = false;
    float diveBy{};
    float diveSpeed{};
    Vector3 diveTo{};
    bool sixShot = false;
    Wicket* w1 = nullptr;
    Wicket* w2 = nullptr;
    Vector3 hitBallTo{};
    float hitBallTime = 0;
    float scaleX = 1;
    float boostInc{};
    float boosterMaxZ{};
    // Past this z a runner heading for the counting crease makes the crease glow pale: the perfect-run
    // window is about to open.
    float windowCueZ{};
    float inputDelay{};
    float DiveTime{};

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnSwipe() override;
    void OnTap() override;
    void OnShake() override;
    bool GetSide() const override { return shared_->isRightHandBatsmen; }
    // Writes the pair's flag, so the last call wins for both batsmen.
    void SetCreaseStatus(bool in) override { shared_->inCrease = in; }
    float GetSpeed() const override;
    // Bowl passes a zero vector and 0 when there is no shot to aim, otherwise the fielding spot
    // and the travel time.
    void ToggleBatting(bool em, Vector3 to, float t) override;
    void Reset(bool out) override;
    bool GetCreaseStatus() const override { return shared_->inCrease; }
    float GetPositionZ() const override;
    void SetBatXScale(float x) override { scaleX = x; }
    void SetShadowPosition() override;
    void SetAnimState(int st) override;
    void StopRunning() override;
    void AcceptInput(bool touch, bool tap, bool swipe) override;
    bool IsStriker() const override { return strikerEnd; }
    float GetScaleX() const override { return scaleX; }
    bool DidStartRunning() const override { return shared_->didStartRunning; }

    // The power shot, for the six button as well as the shake.
    void HitSix();
    void ShowDiveButton();
    void StartDiving();

    const BatsmanShared& shared() const { return *shared_; }
    // The perfect-run window is open.
    bool boosterOpen() const { return shared_->boosterState; }

private:
    Routine TapRoutine();
    void PlayShot();
    void ReachCrease(Collider& crease);
    void StopAnim();
    void GetUp();
    void ApplyScale();
    void RunTo(bool towardsStriker);
    void TakeDiveToken();
    void PickUpDiveToken(Collider& token);
    bool PairDiving() const;

    std::shared_ptr<BatsmanShared> shared_;
    Batsman* partner_ = nullptr;
    // The pale glow has been shown on this run.
    bool cueGiven_ = false;
    MatchLink match_;
    IMoveable* movement_ = nullptr;
    IAnimatable* animation_ = nullptr;
    IInputable* input_ = nullptr;
    IWicketKeeper* keeper_ = nullptr;
    IBowler* bowlerFigure_ = nullptr;
    ICoinSpawner* coins_ = nullptr;
    bool getUpScheduled_ = false;
};
