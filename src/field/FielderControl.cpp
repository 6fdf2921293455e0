/*
 * Runs a fielder from choosing a spot to returning the ball. ChaseBall arms him and may send him
 * running after a delay; when the ball then enters his box, OnTriggerEnter starts Throw, which
 * picks a wicket, sends the ball there and walks him home. A ball that enters while he is not
 * chasing only brings up a short "!" marker. Chase and Throw share routine_, so starting one means
 * stopping the other, while the marker has its own routine.
 */
#include "field/FielderControl.h"

#include <cmath>

#include "core/ICamera.h"
#include "core/ITutorialHooks.h"
#include "field/BallControl.h"
#include "field/IAnimatable.h"
#include "field/IBowlerMoveable.h"
#include "field/IWicket.h"
#include "platform/physics/Collider.h"
#include "platform/render/TextMesh.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

namespace {
// Where a non-star throw lands beside the stumps, so that the stumper has to take it.
constexpr float WIDE_OF_STUMPS = 0.3f;
// The ball leaves the fielder's hand a little up and in front of him.
constexpr Vector3 RELEASE_OFFSET{0, 0.5f, 0.5f};
}  // namespace

void FielderControl::Awake() {
    if (collider == nullptr) collider = gameObject().GetComponent<BoxCollider>();
    if (animationControl == nullptr) animationControl = gameObject().GetComponentInChildren<IAnimatable>();
    if (movementControl == nullptr) movementControl = gameObject().GetComponent<IBowlerMoveable>();
    if (smilie == nullptr) smilie = gameObject().FindDescendant("Smilie");
    w1_ = scene().FindUnderTagged<IWicket>("Wicket1");
    w2_ = scene().FindUnderTagged<IWicket>("Wicket2");
    camera_ = scene().FindUnderTagged<ICamera>("MainCamera");
    ShowMarker(isStar ? "*" : "");
}

void FielderControl::Start() {
    // Throw sends him back to this place after the ball has flown.
    home_ = transform().position();
}

Vector3 FielderControl::getRandomPointAround(bool farthest, bool closest) {
    const Vector3 own = transform().position();
    if (closest) return own;
    bool isTut = false;
    TutorialHooks(scene()).ChoosingPosition(isTut);
    if (isTut) {
        // The lesson's fixed point: six units from the field's origin towards the fielder.
        const float r = std::sqrt(own.x * own.x + own.y * own.y);
        if (r > 0) return Vector3{6 * own.x / r, 6 * own.y / r, 0};
    }
    Random& random = scene().random();
    // His own place on the ground is the fallback when no draw fits.
    Vector3 spot{own.x, 0, own.z};
    bool found = false;
    // The number of draws is capped, since a fielder near the edge or the batsman may have few
    // valid spots or none.
    for (int draw = 0; draw < MAX_SPOT_DRAWS && !found; ++draw) {
        const Vector3 c{own.x + random.Range(-radius, radius), 0, own.z + random.Range(-radius, radius)};
        found = std::fabs(c.x) <= maxFieldX && std::fabs(c.z) <= maxFieldZ &&
                Vector3::Distance(c, batsmanPos) >= minDistanceFromBatsman;
        if (found) spot = c;
    }
    // The draws above are made even when farthest is set. Returning earlier would change the
    // sequence of random numbers that later choices get.
    return farthest ? FarthestSpot(own) : spot;
}

// Shifts him by the full radius along the axis on which he is nearer the middle, keeping the other
// coordinate. At x 8, z 2 with radius 3 and maxFieldZ 10, both 5 and -1 are inside, so a draw
// picks one. With one side inside he takes that, and with neither he stays.
Vector3 FielderControl::FarthestSpot(Vector3 own) {
    Random& random = scene().random();
    const float px = own.x;
    const float pz = own.z;
    if (std::fabs(px) > std::fabs(pz)) {
        const bool upInside = pz + radius < maxFieldZ;
        const bool downInside = pz - radius > -maxFieldZ;
        float z = pz;
        if (upInside && downInside) {
            z = random.Range(0, 100) > 50 ? pz - radius : pz + radius;
        } else if (upInside) {
            z = pz + radius;
        } else if (downInside) {
            z = pz - radius;
        }
        return Vector3{px, 0, z};
    }
    const bool rightInside = px + radius < maxFieldX;
    const bool leftInside = px - radius > -maxFieldX;
    float x = px;
    if (rightInside && leftInside) {
        x = random.Range(0, 100) <= 50 ? px + radius : px - radius;
    } else if (rightInside) {
        x = px + radius;
    } else if (leftInside) {
        x = px - radius;
    }
    return Vector3{x, 0, pz};
}

// The distance is measured from the field's origin, as in Throw, so both give the same time for
// the same place: (6, 0, 8) at speed 5 takes 2 seconds. Without a positive speed it is zero.
float FielderControl::GetReturnTime(Vector3 to) const {
    return throwBackSpeed > 0 ? to.Magnitude() / throwBackSpeed : 0.0f;
}

void FielderControl::ChaseBall(Vector3 target, float t, bool reallyChase) {
    StopRoutine();
    // A chase that stops his own throw (an overthrow coming back to him) would otherwise leave his
    // box off, and nobody would ever field the ball.
    if (collider != nullptr) collider->SetEnabled(true);
    hasTouchedBall = false;
    chaseBall = true;
    chasing_ = this;
    // Without reallyChase he stands still but is armed all the same, and fields the ball if it
    // comes to him.
    if (reallyChase) routine_ = StartCoroutine(Chase(target, t));
}

Routine FielderControl::Chase(Vector3 target, float t) {
    co_await WaitForSeconds{t};
    if (movementControl != nullptr) movementControl->MoveTo(target);
}

void FielderControl::StopChasing() {
    StopRoutine();
    chaseBall = false;
    StopBeingChaser();
}

void FielderControl::MakeStar() {
    isStar = true;
    ShowMarker("*");
}

void FielderControl::SetPosition(Vector3 pos) {
    transform().SetPosition(pos);
}

void FielderControl::OnTriggerEnter(Collider& other) {
    if (other.gameObject().name != ballName) return;
    if (auto* ball = other.gameObject().GetComponent<BallControl>()) b = ball;
    if (chaseBall) {
        if (animationControl != nullptr) {
            animationControl->SetEnabled(true);
            animationControl->SetState(STATE_PICK_UP);
        }
        // Off until the ball has flown, so that it does not trigger him again as it leaves his
        // hand.
        if (collider != nullptr) collider->SetEnabled(false);
        if (camera_ != nullptr) camera_->DontFollow();
        // A Chase still waiting out its delay would otherwise send him running in the middle of
        // the pick-up.
        StopRoutine();
        if (movementControl != nullptr) movementControl->StopNow();
        routine_ = StartCoroutine(Throw());
        hasTouchedBall = false;
    } else if (!hasTouchedBall) {
        // An older notice would run out first and take the new marker down early.
        StopCoroutine(notice_);
        notice_ = StartCoroutine(Notice());
    }
}

Routine FielderControl::Throw() {
    // Both wickets go off, and only the one thrown at is switched on again below.
    if (w1_ != nullptr) w1_->setEnabled(false);
    if (w2_ != nullptr) w2_->setEnabled(false);
    co_await WaitForSeconds{animationDelay};
    hasTouchedBall = true;
    chaseBall = false;
    StopBeingChaser();
    const Vector3 own = transform().position();
    const float flightTime = throwBackSpeed > 0 ? own.Magnitude() / throwBackSpeed : 0.0f;
    IWicket* target = w1_;
    if (b != nullptr) {
        b->setPos(own + RELEASE_OFFSET);
        b->SetDirectHit(isStar);
        // The nearer wicket is judged from the release point, as the ball has just been put there.
        // On a tie the first wicket is kept.
        if (w1_ != nullptr && w2_ != nullptr &&
            Vector3::Distance(w2_->getPos(), b->getPos()) < Vector3::Distance(w1_->getPos(), b->getPos())) {
            target = w2_;
        }
    }
    if (target == nullptr) target = w2_;
    if (target != nullptr && b != nullptr) {
        target->setEnabled(true);
        Vector3 aim = target->getPos();
        // The miss is on the far side from him: a fielder at x 5 throwing at stumps at x 0 aims
        // for -0.3. A star aims at the wicket itself.
        if (!isStar) aim.x += own.x > 0 ? -WIDE_OF_STUMPS : WIDE_OF_STUMPS;
        lastTarget_ = target;
        lastAim_ = aim;
        b->MoveToPos(aim, flightTime, static_cast<float>(scene().random().Range(60, 80)), 2, 2);
    }
    // His box comes back on only after the flight time, when the ball is due at the wicket.
    co_await WaitForSeconds{flightTime};
    if (movementControl != nullptr) movementControl->MoveTo(home_);
    if (collider != nullptr) collider->SetEnabled(true);
    hasTouchedBall = false;
    if (animationControl != nullptr) animationControl->ResetAnimation();
}

Routine FielderControl::Notice() {
    ShowMarker("!");
    co_await WaitForSeconds{NOTICE_TIME};
    // A star gets his "*" back, and for others the empty text hides the marker.
    ShowMarker(isStar ? "*" : "");
}

void FielderControl::ShowMarker(const std::string& text) {
    textControl = text;
    if (smilie == nullptr) return;
    smilie->SetActive(!text.empty());
    if (auto* mesh = smilie->GetComponent<TextMesh>()) mesh->text = text;
}

void FielderControl::StopRoutine() {
    StopCoroutine(routine_);
    // The handle is dropped too, so a later stop cannot refer to a routine that has already ended.
    routine_ = {};
}
