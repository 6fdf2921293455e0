#pragma once

#include "core/IBowl.h"
#include "field/MatchLink.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"
#include "platform/runtime/Vector3.h"

class BallControl;
class IBatsman;
class ICamera;
class ICoinSpawner;
class IFielder;
class PlaceFielders;
class UmpireAnim;

// The bowling controller: turns each ball's planned runs into a time budget, a fielder and a spot,
// arms the batsmen and bowls; decides what a broken wicket means and sends overthrows away.
class Bowl : public Component, public IBowl {
public:
    static Bowl* instance;

    BallControl* ball = nullptr;
    ICamera* cam = nullptr;
    IBatsman* b1 = nullptr;
    IBatsman* b2 = nullptr;
    PlaceFielders* fieldList = nullptr;
    UmpireAnim* Umpire = nullptr;
    float finalPosTime = 0;
    float throwBackTime = 0;
    Vector3 batsmanPos{0, 0.3f, 1.9f};
    Vector3 bowlerPos{0, 0.5f, -1.9f};
    float fielderReaction = 1;
    float maxTime = 3;
    float minTime = 1;
    float minGoToFielderTime = 1.5f;
    float minThrowBackTime = 0.5f;
    int overThrowPercentage = 5;
    bool willBowl = true;
    int currentBallRuns = 0;
    IFielder* p = nullptr;
    ICoinSpawner* coinSp = nullptr;
    Vector2 oneRunBall{2.5f, 3.0f};
    Vector2 twoRunBall{4.0f, 4.5f};
    Vector2 threeRunBall{5.5f, 6.0f};
    Vector2 fourRunBall{7.0f, 7.5f};
    Vector2 overThrowBall{3.0f, 4.0f};
    bool goingToThirdUmpire = false;
    Vector3 lastPlayerPosition{};
    bool isOverThrow = false;
    Vector3 fielderPos{};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Bowls the next ball planned at `runs` runs; false while a delivery is still in play.
    bool bowl(float runs, float leeway) override;
    void willBat(Vector3 pos, float t);
    // Ends the ball for the batsmen (r true after a dismissal) and lets the next delivery start.
    void resetBatsmen(bool r) override;
    // One run completed.
    void incrementScore();
    int GetCurrentRuns() const override { return currentBallRuns; }
    // No new runs; dives are still possible.
    void StopTakingInput();
    // A six: the ball left the camera's trigger.
    void ballHitCamera();
    bool checkOverThrow() const override { return isOverThrow; }

    // The throw reached the stumps at pos: safe, out, or a close call for the third umpire.
    void wicketHit(Vector3 pos);
    // A batsman is in the band just short of the non-striker's crease.
    bool BatsmenInRed() const;
    // A batsman is inside a crease.
    bool GetCreaseStatus() const;
    // The ball goes away again from the wicket to a fielder on the other side.
    void OverThrow();

    // The fielder chosen for a shot value (and the draws that choose him), for the tests.
    IFielder* ChooseFielder(float shotValue);
    const MatchLink& match() const { return match_; }

private:
    MatchLink match_;
    bool sixCounted_ = false;
};
