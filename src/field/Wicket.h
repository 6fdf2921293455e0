#pragma once

#include "field/IWicket.h"
#include "field/MatchLink.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

class BoxCollider;
class FlyingBails;
class GameObject;
class SpriteRenderer;
class IBowler;
class IStumper;
class IWicketKeeper;

// A set of stumps. A throw arriving here is an overthrow, or is taken and the bails come off.
class Wicket : public Component, public IWicket {
public:
    // The stumps' animation states.
    static constexpr int BAILS_OFF = 1;
    static constexpr int BAILS_ON = 2;

    bool strikerEnd = false;
    IStumper* stmpr = nullptr;
    IBowler* boler = nullptr;
    IWicketKeeper* keeper = nullptr;
    GameObject* Keeper_sign = nullptr;
    GameObject* Bowler_sign = nullptr;
    // The stumps as drawn: whole, or with the bails off.
    SpriteRenderer* stumps = nullptr;
    // The bails thrown up when the wicket is broken; may be null.
    FlyingBails* bails = nullptr;
    // Shared by both wickets: an overthrow may happen on the next arrival.
    static bool canOverThrow;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    // Switches the trigger that takes the throw.
    void setEnabled(bool em) override;
    bool IsEnabled() const;
    void ResetBails() { SetStumpsState(BAILS_ON); }
    Vector3 getPos() const override;
    int stumpsState() const { return stumpsState_; }

private:
    void Taken(bool direct);
    void SetStumpsState(int st);

    MatchLink match_;
    BoxCollider* trigger_ = nullptr;
    int stumpsState_ = BAILS_ON;
};
