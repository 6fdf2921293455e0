#pragma once

#include <functional>

#include "field/IStumper.h"
#include "field/IWicketKeeper.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

class IAnimatable;
class IBatsman;
class IBowlerMoveable;

// The wicket-keeper: crouches behind the striker's stumps, stands beside them once the ball is hit,
// takes throws at his end and breaks the wicket.
class WicketKeeperControl : public Component, public IWicketKeeper, public IStumper {
public:
    static constexpr int STATE_MOVING = 2;
    static constexpr int STATE_BY_WICKET = 3;
    static constexpr int STATE_STUMPING = 4;
    static constexpr int STATE_SITTING = 5;
    static constexpr int STATE_CELEBRATING = 8;

    IAnimatable* animationControl = nullptr;
    IBowlerMoveable* movementControl = nullptr;
    // The crouching place; its scene value is kept in defPos and mirrored per striker.
    // Places and times are set by the scene from data/field.json.
    Vector3 initialPosition{};
    Vector3 defPos{};
    // Beside the wicket (x taken as a magnitude) and at it, for a stumping.
    Vector3 stumpPos{};
    Vector3 actualStumpPos{};
    float animationTime{};
    IBatsman* b1 = nullptr;
    IBatsman* b2 = nullptr;
    // Whether the over is already won (no celebration then); unset means never.
    std::function<bool()> isOverWon;

    void Awake() override;

    void GoBackToKeeping() override;
    void StandNextToWicket(Vector3 pos) override;
    void SetInitialPosition(float x) override;
    void Celebration() override;
    void Stump(bool direct) override;
    float GetAnimationTime() const override { return animationTime; }

private:
    void SetState(int st);
};
