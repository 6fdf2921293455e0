#pragma once

#include "field/IBowler.h"
#include "field/IStumper.h"
#include "field/MatchLink.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

class Bowl;
class GameObject;
class IAnimatable;
class IBowlerMoveable;

// The bowler figure: runs in and releases, stands by the non-striker's wicket after the shot,
// breaks it when the throw comes to his end, and calls a wide when the ball is never hit.
class BowlerControl : public Component, public IBowler, public IStumper {
public:
    // Animation states.
    static constexpr int RUN_UP = 1, RELEASE = 2, TO_WICKET = 3, BY_WICKET = 4, STUMPING = 5, WALK_BACK = 6,
                         CELEBRATE = 8;
    // A delivery not hit within this many seconds of release is a wide.
    static constexpr float WIDE_AFTER = 5.0f;
    static constexpr float WIDE_END_DELAY = 1.5f;

    IAnimatable* animationControl = nullptr;
    IBowlerMoveable* movementControl = nullptr;
    // Places and times are set by the scene from data/field.json.
    Vector3 throwPosition{};
    Vector3 finalPosition{};
    Vector3 initialPosition{};
    Vector3 stumpPos{};
    Vector3 actualStumpPos{};
    Vector3 runUpPos{};
    float animationTime{};
    Bowl* BowlScript = nullptr;
    GameObject* WideMeshText = nullptr;
    bool ForceBowl = false;
    double ForceBowlTime = 0;

    void Start() override;
    void Update() override;

    void StartBowling() override;
    void GoBackToRunUp() override;
    void Celebration() override;
    void StandNextToWicket(Vector3 pos) override;
    void Stump(bool direct) override;
    float GetAnimationTime() const override { return animationTime; }

private:
    void StartRunning();
    void ThrowBall();
    void SetState(int st);
    void SetScale(float z, float x);
    void Move(Vector3 to);
    void Move(Vector3 to, void (BowlerControl::*then)());
    void StandBy();
    void Stumping();

    MatchLink match_;
    float standSign_ = 1;
};
