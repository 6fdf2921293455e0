#pragma once

#include <string>

#include "core/ICamera.h"
#include "field/MatchLink.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"

class BallControl;
class Bowl;
class CameraMovement;
class CameraShake;
class GameObject;
class IBowler;
class IMeterUIscript;
class IWicketKeeper;

// The match camera: zooms between the score and pitch views, follows the ball after the shot, and
// its trigger catches sixes.
class CameraScript : public Component, public ICamera {
public:
    static inline const Vector3 SCORE_POSITION{0, 6.16f, 6.85f};
    static inline const Vector3 SCORE_ROTATION{0, 0, 0};
    static inline const Vector3 PITCH_POSITION{0, 6.3f, -0.38f};
    static inline const Vector3 PITCH_ROTATION{85, 0, 0};
    static inline const Vector3 OVERTHROW_POSITION{0, 10, -0.38f};
    // The rotation speed of the zoom back in.
    static constexpr float HOME_ROT_SPEED = 2.0f;

    // "zoomIn", "follow", "dontFollow", "zoomToScore" or "zoomToPitch".
    std::string state = "zoomIn";
    float sp = 60;
    float sp2 = 5;
    float moveSpeed = 6;
    float maxY = 0;
    Vector3 initialPosition = PITCH_POSITION;
    float fieldHalfWidth = 15;
    float fieldHalfHeight = 15;
    float angle = 30;
    bool gameOver = false;
    GameObject* Vortle = nullptr;
    // Seconds the commentator's call of a six stays up (the call-out's own length).
    float vortleShowTime = 0;
    // Shakes the view when a six goes over; may be null.
    CameraShake* shake = nullptr;
    GameObject* PauseButton = nullptr;
    GameObject* sixMeter = nullptr;
    bool overthrowfollow = false;
    BallControl* ball = nullptr;
    Bowl* bowler = nullptr;
    IBowler* baller = nullptr;
    IWicketKeeper* keeper = nullptr;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void StartFollowing() override;
    void DontFollow() override;
    void StartZooming(callback cb) override;
    Vector3 GetPosition() const override;
    bool IsAtInitialPos() const override;
    void StartZoomingToPitch() override;
    void StartZoomingToScore(callback cb) override;
    void TempZooming() override;

    // The six has been shown (the commentator's show has ended): the six meter starts empty again,
    // its perfect runs having been spent on the power shot.
    void SixShown();

    // The pause button's places across the screen, off and on, and the time it takes to slide.
    static constexpr float PAUSE_OUT_X = 1.1f;
    static constexpr float PAUSE_IN_X = 0.935f;
    static constexpr float PAUSE_SLIDE_TIME = 0.5f;

    // Where the follow formula puts the camera for a ball at b (maxY already taken into account).
    Vector3 FollowTarget(Vector3 b) const;

private:
    void ZoomedToPitch();
    bool IsPowerShot(const Collider& other) const;
    bool InTutorial() const;
    void SlidePauseButton(float fractionX);

    MatchLink match_;
    CameraMovement* mover_ = nullptr;
    IMeterUIscript* meter_ = nullptr;
};
