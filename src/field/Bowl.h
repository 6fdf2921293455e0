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
    // Places, flight times and run ranges are set by the scene from data/field.json.
    Vector3 batsmanPos{};
    Vector3 bowlerPos{};
    float fielderReaction{};
    float maxTime{};
    float minTime{};
    float minGoToFielderTime{};
    float minThrowBackTime{};
    int overThrowPercentage{};
    bool willBowl = true;
    int currentBallRuns = 0;
    IFielder* p = nullptr;
    ICoinSpawner* coinSp = nullptr;
    Vector2 oneRunBall{};
    Vector2 twoRunBall{};
    Vector2 threeRunBall{};
    Vector2 fourRunBall{};
    Vector2 overThrowBall{};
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
