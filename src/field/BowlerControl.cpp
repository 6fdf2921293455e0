/*
 * Takes the bowler figure through one delivery as a chain of steps. StartBowling walks him back
 * and schedules StartRunning, whose move ends in ThrowBall, which releases the ball and sets
 * ForceBowl with a deadline. Update calls a wide when that deadline passes with the flag still
 * set, so the steps that follow a shot or begin another ball clear it.
 */
#include "field/BowlerControl.h"

#include "core/ITutorialHooks.h"
#include "core/OverCounts.h"
#include "field/Bowl.h"
#include "field/IAnimatable.h"
#include "field/IBowlerMoveable.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void BowlerControl::Start() {
    match_.Find(scene());
    animationControl = gameObject().GetComponent<IAnimatable>();
    movementControl = gameObject().GetComponent<IBowlerMoveable>();
    BowlScript = Bowl::instance;
    if (WideMeshText != nullptr) WideMeshText->SetActive(false);
}

void BowlerControl::SetState(int st) {
    if (animationControl != nullptr) animationControl->SetState(st);
}

void BowlerControl::SetScale(float z, float x) {
    if (animationControl != nullptr) animationControl->SetScale(z, x);
}

void BowlerControl::Move(Vector3 to) {
    if (movementControl != nullptr) movementControl->MoveTo(to);
}

// The next step travels as the mover's completion call. With no mover it is dropped, so a run-up
// would never reach ThrowBall.
void BowlerControl::Move(Vector3 to, void (BowlerControl::*then)()) {
    if (movementControl != nullptr) movementControl->MoveTo(to, [this, then] { (this->*then)(); });
}

void BowlerControl::StartBowling() {
    if (!match_.InPlay()) return;
    SetScale(1, 1);
    SetState(WALK_BACK);
    Move(initialPosition);
    match_.ShowUPText();
    match_.TogglePanel(false);
    ForceBowl = false;
    Invoke("StartRunning", match_.ExtraTime(), [this] { StartRunning(); });
}

void BowlerControl::StartRunning() {
    ForceBowl = false;
    SetState(RUN_UP);
    TutorialHooks(scene()).BowlerStartedRunning();
    Move(throwPosition, &BowlerControl::ThrowBall);
    if (match_.ShouldSpawnPowerUp()) {
        match_.SetPowerShot(true);
        match_.ToggleSixButton(true);
        TutorialHooks(scene()).ShowPowerShot();
    }
    match_.TogglePanel(true);
}

void BowlerControl::ThrowBall() {
    SetState(RELEASE);
    Move(finalPosition);
    match_.ThrowBall();
    ForceBowl = true;
    // A ball released at game time 12.0 becomes a wide once the time is past 17.0.
    ForceBowlTime = scene().time().time + WIDE_AFTER;
}

void BowlerControl::Update() {
    if (!ForceBowl || !match_.InPlay() || scene().time().time <= ForceBowlTime) return;
    // Cleared first, so one delivery adds one wide and not one per frame.
    ForceBowl = false;
    if (WideMeshText != nullptr) WideMeshText->SetActive(true);
    OverCounts::Add(&OverCounts::wides, "wides");
    match_.WideBall();
    GoBackToRunUp();
    Invoke("ForceFunction", WIDE_END_DELAY, [this] {
        CancelInvoke();
        if (WideMeshText != nullptr) WideMeshText->SetActive(false);
        if (BowlScript != nullptr) BowlScript->wicketHit(transform().position());
    });
}

void BowlerControl::StandNextToWicket(Vector3 pos) {
    ForceBowl = false;
    SetState(TO_WICKET);
    // He takes the side opposite pos: with stumpPos.x at 0.5, a pos.x of 3 sends him to -0.5,
    // while zero or less gives +0.5. StandBy reuses the sign to face him the right way.
    standSign_ = pos.x > 0 ? -1.0f : 1.0f;
    Move(Vector3{stumpPos.x * standSign_, 0, stumpPos.z}, &BowlerControl::StandBy);
}

void BowlerControl::StandBy() {
    SetState(BY_WICKET);
    SetScale(1, -standSign_);
}

void BowlerControl::GoBackToRunUp() {
    ForceBowl = false;
    SetScale(1, 1);
    SetState(WALK_BACK);
    Move(runUpPos);
}

void BowlerControl::Celebration() {
    if (!match_.GameWon()) SetState(CELEBRATE);
}

void BowlerControl::Stump(bool direct) {
    ForceBowl = false;
    if (direct) return;
    // The side comes from where he stands now, not from standSign_. A direct hit needs no
    // stumping, so it has already returned with just the wide watch cleared.
    const float sign = transform().position().x < 0 ? -1.0f : 1.0f;
    Move(Vector3{actualStumpPos.x * sign, 0, actualStumpPos.z}, &BowlerControl::Stumping);
}

void BowlerControl::Stumping() {
    SetState(STUMPING);
}
