/*
 * Moves the match camera between its views and decides when the next ball starts. Zooms run as
 * tweens on the mover, and the one back to the pitch ends in ZoomedToPitch, which has the bowler
 * start. During a shot LateUpdate places the camera itself, but only while state is "follow", so
 * the two ways of moving take turns. maxY holds the farthest the ball has been and is reset
 * whenever a view changes. The trigger handlers deal with a six in two halves, on entry and on
 * exit.
 */
#include "field/CameraScript.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/IMeterUIscript.h"
#include "core/ITutorialHooks.h"
#include "field/BallControl.h"
#include "field/Bowl.h"
#include "field/CameraMovement.h"
#include "field/CameraShake.h"
#include "field/IBowler.h"
#include "field/IWicketKeeper.h"
#include "field/Tagged.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Scene.h"

namespace {

constexpr float OVERTHROW_SMOOTHING = 3.0f;
constexpr float START_BALL_DELAY = 0.1f;

// Spherical interpolation of two points seen from the origin (direction and length interpolated).
Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = a.Magnitude(), lb = b.Magnitude();
    // A point at the origin has no direction to turn from, so these are blended in a straight
    // line.
    if (la < 1e-5f || lb < 1e-5f) return Vector3::Lerp(a, b, t);
    const Vector3 na = a / la, nb = b / lb;
    const float dot = std::clamp(Vector3::Dot(na, nb), -1.0f, 1.0f);
    const float theta = std::acos(dot) * t;
    Vector3 rel = nb - na * dot;
    const float relLen = rel.Magnitude();
    // Parallel directions leave no perpendicular part to divide by, hence the plain blend.
    // Otherwise a = (2,0,0), b = (0,4,0) and t = 0.5 turn 45 degrees at length 3, giving about
    // (2.12, 2.12, 0).
    const Vector3 dir = relLen < 1e-5f ? Vector3::Lerp(na, nb, t).Normalized()
                                       : na * std::cos(theta) + (rel / relLen) * std::sin(theta);
    return dir * (la + (lb - la) * t);
}

}  // namespace

void CameraScript::Awake() {
    mover_ = gameObject().GetComponent<CameraMovement>();
}

void CameraScript::Start() {
    Scene& s = scene();
    match_.Find(s);
    ball = FindTagged<BallControl>(s, "Ball");
    // The tags differ by one letter: "Bowler" finds the Bowl controller, "Bowlerr" the figure that
    // runs in.
    bowler = FindTagged<Bowl>(s, "Bowler");
    baller = FindTagged<IBowler>(s, "Bowlerr");
    keeper = FindTagged<IWicketKeeper>(s, "Keeper");
    meter_ = s.FindComponent<IMeterUIscript>();
    if (const Camera* c = gameObject().GetComponent<Camera>()) angle = c->HalfAngle();
}

Vector3 CameraScript::GetPosition() const {
    return transform().position();
}

bool CameraScript::IsAtInitialPos() const {
    return transform().position() == initialPosition;
}

void CameraScript::StartZoomingToScore(callback cb) {
    maxY = 0;
    state = "zoomToScore";
    overthrowfollow = false;
    if (mover_ != nullptr) {
        mover_->SetSpeed(sp2);
        mover_->SetRotSpeed(sp);
        mover_->MoveTo(SCORE_POSITION);
        // The caller's callback hangs on the turn, not on the move, so it may come before or after
        // the camera reaches its place.
        mover_->RotateTo(SCORE_ROTATION, std::move(cb));
    }
    if (keeper != nullptr) keeper->GoBackToKeeping();
    if (baller != nullptr) baller->GoBackToRunUp();
    if (sixMeter != nullptr) sixMeter->SetActive(false);
    SlidePauseButton(PAUSE_OUT_X);
}

void CameraScript::StartZoomingToPitch() {
    maxY = 0;
    state = "zoomToPitch";
    overthrowfollow = false;
    if (mover_ != nullptr) {
        mover_->SetSpeed(sp2);
        mover_->SetRotSpeed(sp);
        mover_->MoveTo(PITCH_POSITION);
        mover_->RotateTo(PITCH_ROTATION, [this] { ZoomedToPitch(); });
    }
    match_.VolumeUp();
    if (sixMeter != nullptr) sixMeter->SetActive(true);
    if (PauseButton != nullptr && !InTutorial()) PauseButton->SetActive(true);
    SlidePauseButton(PAUSE_IN_X);
}

bool CameraScript::InTutorial() const {
    return TutorialHooks(scene()).IsTutorial();
}

void CameraScript::SlidePauseButton(float fractionX) {
    if (PauseButton == nullptr) return;
    Transform& t = PauseButton->transform;
    // The guided stages pause the match themselves: their button stays off screen all along.
    if (InTutorial()) {
        // A slide still running would go on writing the position and bring the button back.
        scene().tweens().KillTarget(PauseButton);
        t.localPosition.x = PAUSE_OUT_X * scene().screenSize().x;
        return;
    }
    // Places are fractions of the screen width: at 1000 wide the button rests at 935 and hides at
    // 1100.
    const Vector3 to{fractionX * scene().screenSize().x, t.localPosition.y, t.localPosition.z};
    scene().tweens().LocalMove(t, to, PAUSE_SLIDE_TIME).SetTarget(PauseButton);
}

void CameraScript::ZoomedToPitch() {
    overthrowfollow = false;
    TutorialHooks(scene()).CameraZoomedToPitch();
    // Once the match is out of play the zoom still finishes, but no further ball is started.
    if (!match_.InPlay()) return;
    Invoke("StartBALL", START_BALL_DELAY, [this] {
        if (baller != nullptr) baller->StartBowling();
        if (keeper != nullptr) keeper->GoBackToKeeping();
    });
}

void CameraScript::StartZooming(callback cb) {
    maxY = 0;
    if (state == "dontFollow") state = "zoomIn";
    if (mover_ == nullptr) return;
    mover_->SetSpeed(moveSpeed);
    // A caller's callback replaces ZoomedToPitch, so in that case arriving here does not start the
    // next ball by itself.
    if (cb) {
        mover_->MoveTo(initialPosition, std::move(cb));
    } else {
        mover_->MoveTo(initialPosition, [this] { ZoomedToPitch(); });
    }
    mover_->SetRotSpeed(HOME_ROT_SPEED);
    mover_->RotateTo(PITCH_ROTATION);
}

void CameraScript::StartFollowing() {
    state = "follow";
    // A tween left running would fight LateUpdate over the camera's position.
    if (mover_ != nullptr) mover_->StopNow();
}

void CameraScript::DontFollow() {
    state = "dontFollow";
}

void CameraScript::TempZooming() {
    // Makes LateUpdate ease towards the ball instead of jumping, once the move below has ended and
    // following starts again.
    overthrowfollow = true;
    maxY = 0;
    if (mover_ == nullptr) return;
    mover_->SetSpeed(moveSpeed);
    mover_->MoveTo(OVERTHROW_POSITION, [this] { StartFollowing(); });
}

Vector3 CameraScript::FollowTarget(Vector3 b) const {
    // For a ball at (6, 0, 8) with maxY 10 and the default initial position, this gives (3, 17.3,
    // 3.62): half the ball's way across and along, and higher the farther it has gone.
    return Vector3{b.x * 0.5f, std::fabs(b.x / 6) + maxY + initialPosition.y, b.z * 0.5f + initialPosition.z};
}

void CameraScript::LateUpdate() {
    if (state != "follow" || ball == nullptr) return;
    const Vector3 b = ball->getPos();
    // Only grows during a follow, so the camera does not sink again when the ball comes back
    // towards the origin.
    maxY = std::max(maxY, b.Magnitude());
    const Vector3 wanted = FollowTarget(b);
    // Half the width of ground seen from the wanted height: 17.3 up with a half angle of 30
    // degrees sees about 10 units to each side.
    const float c = std::fabs(wanted.y * std::tan(angle * std::numbers::pi_v<float> / 180.0f));
    const Vector3 here = transform().position();
    // The present place is tested with the reach of the wanted height. When the sum gets to the
    // field's half size the camera stays where it is for this frame.
    if (!(here.x + c < fieldHalfWidth && here.z + c < fieldHalfHeight)) return;
    if (overthrowfollow) {
        transform().SetPosition(Slerp(here, wanted, OVERTHROW_SMOOTHING * scene().time().deltaTime));
    } else {
        transform().SetPosition(wanted);
    }
}

bool CameraScript::IsPowerShot(const Collider& other) const {
    // The trigger sweeps the field as the camera turns between views; only a power shot counts.
    const auto* b = other.gameObject().GetComponent<BallControl>();
    return other.gameObject().CompareTag("Ball") && b != nullptr && b->AimedBeyondField();
}

void CameraScript::OnTriggerEnter(Collider& other) {
    if (!IsPowerShot(other)) return;
    match_.CountSix();
    if (Vortle != nullptr) Vortle->SetActive(true);
    if (shake != nullptr) shake->Shake();
    // Stops the follow, so the camera holds still while the ball passes through its trigger.
    state = "dontFollow";
    Invoke("SixShown", vortleShowTime, [this] { SixShown(); });
}

void CameraScript::SixShown() {
    if (meter_ != nullptr) meter_->ResetChange();
}

// The second half of a six: entry has counted it and started the show, and the bowling controller
// is told only when the ball has left.
void CameraScript::OnTriggerExit(Collider& other) {
    if (!IsPowerShot(other)) return;
    maxY = 0;
    gameOver = true;
    // The commentator stays for his whole call (he leaves by himself): the ball is through the
    // trigger a fraction of a second after he appears.
    if (bowler != nullptr) bowler->ballHitCamera();
}
