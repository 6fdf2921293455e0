#pragma once

#include <string>

#include "field/IFielder.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

class BallControl;
class BoxCollider;
class IAnimatable;
class IBowlerMoveable;
class ICamera;
class IWicket;

// One fielder: waits his reaction time, runs to the spot, picks the ball up and throws it at the
// nearer wicket, then walks back to his place.
class FielderControl : public Component, public IFielder {
public:
    static constexpr int STATE_PICK_UP = 4;
    // The fielder chasing the ball now (from the chase's start to his pick-up), or nullptr: the HUD
    // points at him while he is out of view.
    static const FielderControl* Chasing() { return chasing_; }
    // How long the "!" stays over a fielder the ball passed by.
    static constexpr float NOTICE_TIME = 1.0f;
    // Spot draws before giving up on a patrol area with no room away from the striker.
    static constexpr int MAX_SPOT_DRAWS = 200;

    float throwBackSpeed = 12.0f;
    std::string ballName = "Ball";
    float radius = 4.5f;
    float maxFieldX = 10.0f;
    float maxFieldZ = 10.0f;
    float animationDelay = 0.35f;
    bool isStar = false;
    bool chaseBall = false;
    BoxCollider* collider = nullptr;
    BallControl* b = nullptr;
    Vector3 batsmanPos{0, 0, 6.2f};
    float minDistanceFromBatsman = 2.5f;
    bool hasTouchedBall = false;
    // The marker child "Smilie" and what it shows: "*" for a star, "!" briefly, or nothing.
    GameObject* smilie = nullptr;
    std::string textControl;

    IAnimatable* animationControl = nullptr;
    IBowlerMoveable* movementControl = nullptr;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void OnDestroy() override { StopBeingChaser(); }
    Vector3 getRandomPointAround(bool farthest, bool closest) override;
    void ChaseBall(Vector3 target, float t, bool reallyChase) override;
    float GetReturnTime(Vector3 to) const override;
    void SetRadius(float r) override { radius = r; }
    void MakeStar() override;
    void StopChasing() override;
    void SetPosition(Vector3 pos) override;

    Vector3 homePosition() const { return home_; }
    // The wicket the last throw went at, and where it was aimed.
    const IWicket* lastTarget() const { return lastTarget_; }
    Vector3 lastAim() const { return lastAim_; }

private:
    static inline const FielderControl* chasing_ = nullptr;
    void StopBeingChaser() {
        if (chasing_ == this) chasing_ = nullptr;
    }
    Routine Chase(Vector3 target, float t);
    Routine Throw();
    Routine Notice();
    Vector3 FarthestSpot(Vector3 own);
    void ShowMarker(const std::string& text);
    void StopRoutine();

    IWicket* w1_ = nullptr;
    IWicket* w2_ = nullptr;
    ICamera* camera_ = nullptr;
    Vector3 home_{};
    RoutineId routine_;
    RoutineId notice_;
    const IWicket* lastTarget_ = nullptr;
    Vector3 lastAim_{};
};
