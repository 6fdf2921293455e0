#pragma once

#include "platform/runtime/Vector3.h"

// One of the two batsmen, as the bowling, the wickets and the over planning see him.
class IBatsman {
public:
    virtual ~IBatsman() = default;

    // A swipe: both runners dive towards the end they are heading for (costs one dive token).
    virtual void OnSwipe() = 0;
    // A tap: sends the runner to the other end (after one fixed step).
    virtual void OnTap() = 0;
    // A shake: plays the earned power shot on the next ball.
    virtual void OnShake() = 0;
    // True for a right-handed striker.
    virtual bool GetSide() const = 0;
    virtual void SetCreaseStatus(bool inCrease) = 0;
    virtual float GetSpeed() const = 0;
    // Arms (em true) or disarms the shot: the next contact sends the ball to `to` in t seconds.
    virtual void ToggleBatting(bool em, Vector3 to, float t) = 0;
    // The ball is over: back to the starting places (out chooses the standing pose).
    virtual void Reset(bool out) = 0;
    // A batsman is inside a crease at the moment.
    virtual bool GetCreaseStatus() const = 0;
    virtual float GetPositionZ() const = 0;
    // +1 or -1: the mirroring of the figure, chosen per over.
    virtual void SetBatXScale(float x) = 0;
    virtual void SetShadowPosition() = 0;
    virtual void SetAnimState(int st) = 0;
    virtual void StopRunning() = 0;
    virtual void AcceptInput(bool touch, bool tap, bool swipe) = 0;
    // At, or running to, the striker's end.
    virtual bool IsStriker() const = 0;
    virtual float GetScaleX() const = 0;
    // A run has been started on this ball.
    virtual bool DidStartRunning() const = 0;
};
