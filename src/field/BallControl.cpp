/*
 * Drives the ball along two separate paths: a linear tween writes x and z, while the rigidbody and
 * gravity move y. MoveToPos starts both and records the target, speeds and bounce budget; each
 * touch of the ground then spends one bounce and either relaunches the ball upwards or lets it
 * roll while the tween carries it on. The status string links the collision handlers, and "idle"
 * is kept through all of these changes. Update catches a ball that has left the field.
 */
#include "field/BallControl.h"

#include <algorithm>
#include <cmath>

#include "field/Bowl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

namespace {

// The parts of the ball that are seen; the ball itself keeps its body and collider when hidden.
constexpr const char* VISIBLE_PARTS[] = {"Ball Mesh", "Ball Shadow", "Ball Trail"};
constexpr float SHOW_DELAY = 0.1f;

bool IsGround(const Collider& other) {
    return other.gameObject().name == BallControl::GROUND_NAME;
}

}  // namespace

void BallControl::Awake() {
    ballBody = gameObject().GetComponent<Rigidbody>();
}

float BallControl::Gravity() const {
    return scene().physics().gravity.y;
}

// The launch speed solves d.y = vY * t1 + g * t1 * t1 / 2 for vY. With time 2, minBouncePercent
// 50, a level target and gravity -10, t1 is 1 and vY is 5, which brings the ball down after
// exactly 1 second.
void BallControl::MoveToPos(Vector3 toPos, float time, float minBouncePercent, int minBounces,
                            int maxBounces) {
    Scene& s = scene();
    const int bounces = minBounces == maxBounces ? minBounces : s.random().Range(minBounces, maxBounces);
    bouncesLeft = bounces;
    if (time <= 0) time = 0.01f;
    const Vector3 d = toPos - transform().position();
    vX = d.x / time;
    vZ = d.z / time;
    // Ground covered up to the first landing; OnCollisionEnter uses it as the upper limit for the
    // length of later hops.
    minDistanceX = d.x * minBouncePercent / 100.0f;
    minDistanceZ = d.z * minBouncePercent / 100.0f;
    float t1 = time * minBouncePercent / 100.0f;
    if (t1 <= 0) t1 = 0.01f;
    const float g = Gravity();
    vY = (d.y - 0.5f * g * t1 * t1) / t1;

    // A tween left over from the previous flight would keep writing x and z against the new one.
    tweenControl.Kill();
    // The body gets no horizontal speed, since that would add to the movement of the tween.
    if (ballBody != nullptr) ballBody->velocity = Vector3{0, vY, 0};
    Transform& tr = transform();
    tweenControl = s.tweens().NewSequence();
    tweenControl
        .Append(s.tweens()
                    .Float([&tr] { return tr.position().x; },
                           [&tr](float x) {
                               // The position is read afresh on every step so that the height set
                               // by physics survives.
                               Vector3 p = tr.position();
                               p.x = x;
                               tr.SetPosition(p);
                           },
                           toPos.x, time)
                    .SetEase(Ease::Linear))
        .Join(s.tweens()
                  .Float([&tr] { return tr.position().z; },
                         [&tr](float z) {
                             Vector3 p = tr.position();
                             p.z = z;
                             tr.SetPosition(p);
                         },
                         toPos.z, time)
                  .SetEase(Ease::Linear));
    tweenControl.SetTarget(&gameObject());
    currentTarget = toPos;
    if (status != "idle") status = vY > 1 ? "flying" : "rolling";
}

// The target moves along with the ball, so Update and AimedBeyondField no longer judge it by the
// previous flight.
void BallControl::setPos(Vector3 p) {
    tweenControl.Kill();
    bouncesLeft = 0;
    vX = vY = vZ = 0;
    transform().SetPosition(p);
    currentTarget = p;
    if (ballBody != nullptr) {
        ballBody->velocity = Vector3{};
        ballBody->Teleported();
    }
    if (status != "idle") status = "rolling";
}

bool BallControl::AimedBeyondField() const {
    return std::fabs(currentTarget.x) > ESCAPE_LIMIT || std::fabs(currentTarget.z) > ESCAPE_LIMIT;
}

Vector3 BallControl::getPos() const {
    return transform().position();
}

// With bouncesLeft at 2, the first landing relaunches the ball and the second leaves it rolling;
// with 1 it rolls from the first landing.
void BallControl::OnCollisionEnter(Collider& other) {
    if (!IsGround(other)) return;
    ++bounceCount_;
    bouncesLeft -= 1;
    if (status == "idle") return;
    // The speed test and the time to the next landing use magnitudes, so the ball bounces the same
    // way whichever direction it travels.
    const bool movingZ = std::fabs(vZ) > minVelThreshold;
    const bool movingX = std::fabs(vX) > minVelThreshold;
    if (bouncesLeft >= 1 && (movingX || movingZ)) {
        const Vector3 d = currentTarget - transform().position();
        // Six units from the target with minDistanceZ 4 and vZ 2, t is 2 and h is 1; on level
        // ground with gravity -10 that gives vY 5, a hop of one second.
        const float t = movingZ ? std::min(std::fabs(d.z), std::fabs(minDistanceZ)) / std::fabs(vZ)
                                : std::min(std::fabs(d.x), std::fabs(minDistanceX)) / std::fabs(vX);
        float h = t / 2;
        // On the target, or with a first-flight distance of zero, h would be zero and the division
        // below would fail.
        if (h <= 0) h = 0.1f;
        const float g = Gravity();
        vY = std::fabs((d.y - 0.5f * g * h * h) / h);
        if (ballBody != nullptr) ballBody->velocity = Vector3{0, vY, 0};
        status = "flying";
    } else {
        status = "rolling";
    }
}

// Cancels the speed gravity builds up during contact; a flying ball is left alone, or its relaunch
// would be wiped out.
void BallControl::OnCollisionStay(Collider& other) {
    if (!IsGround(other)) return;
    if ((status == "rolling" || status == "idle") && ballBody != nullptr) ballBody->velocity = Vector3{};
}

void BallControl::Update() {
    const Vector3 p = transform().position();
    if (std::fabs(p.x) > ESCAPE_LIMIT || std::fabs(p.z) > ESCAPE_LIMIT) {
        // Only the power shot aims beyond the field: if it slips past the camera's trigger it is
        // still a six, or the ball would wait out there for ever.
        if (AimedBeyondField() && Bowl::instance != nullptr) {
            Bowl::instance->ballHitCamera();
            return;
        }
        tweenControl.Kill();
        // A ball outside the limit whose target lies inside it is put straight on that target.
        transform().SetPosition(currentTarget);
        if (ballBody != nullptr) {
            ballBody->velocity = Vector3{};
            ballBody->Teleported();
        }
    }
}

void BallControl::ShowBall(bool em) {
    // A hide must also drop a pending show, or the ball would reappear 0.1 s later.
    CancelInvoke("ShowBall");
    if (!em) {
        ApplyShown(false);
        return;
    }
    Invoke("ShowBall", SHOW_DELAY, [this] { ApplyShown(true); });
}

void BallControl::ApplyShown(bool em) {
    shown_ = em;
    for (const char* part : VISIBLE_PARTS) {
        if (GameObject* child = gameObject().FindDescendant(part)) child->SetActive(em);
    }
}
