#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"
#include "platform/tween/Tweens.h"

class Rigidbody;

// The ball. Its horizontal flight is a straight tween to the target over a fixed time; only its
// height is left to gravity, relaunched at every bounce so that it lands on schedule.
class BallControl : public Component {
public:
    // The object the ball bounces on.
    static constexpr const char* GROUND_NAME = "Ground";
    // Beyond this distance from the pitch centre the ball has escaped the field.
    static constexpr float ESCAPE_LIMIT = 13.0f;

    float minVelThreshold = 0.01f;
    // "flying", "rolling" or "idle" (never replaced).
    std::string status = "rolling";
    Vector3 currentTarget{};
    float vX = 0, vY = 0, vZ = 0;
    int bouncesLeft = 0;
    float minDistanceX = 0, minDistanceZ = 0;
    Rigidbody* ballBody = nullptr;
    Sequence tweenControl;
    bool directHit = false;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(Collider& other) override;
    void OnCollisionStay(Collider& other) override;

    // Flies to toPos in `time` seconds; the first landing comes after minBouncePercent % of it, and
    // it bounces minBounces .. maxBounces-1 times on the way.
    void MoveToPos(Vector3 toPos, float time, float minBouncePercent, int minBounces, int maxBounces);
    // Stops any flight and leaves the ball at rest at p.
    void setPos(Vector3 p);
    Vector3 getPos() const;
    // Shows the ball (after 0.1 s) or hides it (at once), with its shadow and trail.
    void ShowBall(bool em);
    bool IsShown() const { return shown_; }
    void SetDirectHit(bool d) { directHit = d; }
    bool IsDirectHit() const { return directHit; }
    // Only the power shot is aimed beyond the field.
    bool AimedBeyondField() const;
    // Counted at every touch of the ground, for the tests of the flight schedule.
    int bounceCount() const { return bounceCount_; }

private:
    void ApplyShown(bool em);
    float Gravity() const;

    bool shown_ = true;
    int bounceCount_ = 0;
};
