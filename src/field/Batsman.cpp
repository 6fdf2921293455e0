/*
 * Runs one of the two batsmen: the shot, the runs between the creases, the dive and the walk back
 * between balls. The pair share one state block, and both act on the same input, so pair-wide
 * effects are left to the one at or heading for the striker's end, or to whoever uses up a shared
 * flag first. ToggleBatting opens a ball, the ball's trigger plays the shot and closes batting,
 * and only then do taps and swipes count. Reaching a crease scores and opens the perfect-run
 * window, which Update later shuts; Reset ends the ball and clears the state.
 */
#include "field/Batsman.h"

#include <cmath>

#include "core/ICamera.h"
#include "core/IInputable.h"
#include "core/ITutorialHooks.h"
#include "core/OverCounts.h"
#include "field/BallControl.h"
#include "field/Bowl.h"
#include "field/CreaseScript.h"
#include "field/DustPuff.h"
#include "field/IAnimatable.h"
#include "field/IBowler.h"
#include "field/IMoveable.h"
#include "field/IWicketKeeper.h"
#include "field/ImpactFlash.h"
#include "field/Tagged.h"
#include "field/Wicket.h"
#include "levels/CoolSpawner.h"
#include "levels/ICoinSpawner.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Scene.h"

namespace {

// The power shot is aimed this far beyond the camera, so it passes through the camera's trigger.
constexpr float SIX_BEYOND = 30.0f;
// Distance from the dive's end point at which the slide counts as finished.
constexpr float DIVE_ARRIVED = 0.01f;
// Seconds a runner caught in mid-dive stays down before he walks back.
constexpr float DIVE_INTERRUPT_WAIT = 1.0f;
// The crease glows green for the whole perfect-run window's second; yellow (the window shut) and red
// (a short run) flash briefly.
constexpr float PERFECT_GLOW_TIME = 1.0f;
constexpr float SHORT_GLOW_TIME = 0.4f;
// The pale glow that runs ahead of the perfect-run window, and how long it takes to fade.
constexpr float CUE_R = 0.55f, CUE_G = 1.0f, CUE_B = 0.55f;
constexpr float CUE_GLOW_TIME = 0.3f;

constexpr const char* DIVE_TOKEN_TAG = "DiveToken";

bool IsCrease(const GameObject& o) {
    return o.CompareTag("Crease1") || o.CompareTag("Crease2");
}

}  // namespace

// Whichever batsman wakes first finds no shared block and creates one; the second finds it, adopts
// it and links the two as partners. Testing the other's shared_ matters because he may not have
// woken yet.
void Batsman::Awake() {
    for (const auto& object : scene().objects()) {
        if (object->destroyed() || object.get() == &gameObject()) continue;
        if (auto* other = object->GetComponent<Batsman>(); other != nullptr && other->shared_) {
            shared_ = other->shared_;
            partner_ = other;
            other->partner_ = this;
            break;
        }
    }
    if (!shared_) shared_ = std::make_shared<BatsmanShared>();
}

// Clears the link from the other side, so that PairDiving never follows a pointer to a destroyed
// partner.
void Batsman::OnDestroy() {
    if (partner_ != nullptr) partner_->partner_ = nullptr;
}

// The objects looked up here may be absent, so their pointers are tested before use elsewhere in
// the class.
void Batsman::Start() {
    Scene& s = scene();
    match_.Find(s);
    bowler = FindTagged<Bowl>(s, "Bowler");
    ball = FindTagged<BallControl>(s, "Ball");
    cam = FindTagged<ICamera>(s, "MainCamera");
    w1 = FindTagged<Wicket>(s, "Wicket1");
    w2 = FindTagged<Wicket>(s, "Wicket2");
    keeper_ = FindTagged<IWicketKeeper>(s, "Keeper");
    bowlerFigure_ = FindTagged<IBowler>(s, "Bowlerr");
    coins_ = FindTagged<ICoinSpawner>(s, "CoinSpawner");
    movement_ = gameObject().GetComponent<IMoveable>();
    animation_ = gameObject().GetComponent<IAnimatable>();
    input_ = gameObject().GetComponent<IInputable>();
}

float Batsman::GetSpeed() const {
    return movement_ != nullptr ? movement_->GetSpeed() : speed;
}

float Batsman::GetPositionZ() const {
    return transform().position().z;
}

void Batsman::SetShadowPosition() {
    if (animation_ != nullptr) animation_->SetShadow();
}

void Batsman::SetAnimState(int st) {
    if (animation_ != nullptr) animation_->SetState(st);
}

void Batsman::ApplyScale() {
    if (animation_ != nullptr) animation_->SetScale(1, scaleX);
    // The batting hand is recorded once per ball, by the first call from the striker's end after
    // Reset clears resetSides.
    if (strikerEnd && !shared_->resetSides) {
        shared_->isRightHandBatsmen = scaleX == -1;
        shared_->resetSides = true;
    }
}

void Batsman::AcceptInput(bool touch, bool tap, bool swipe) {
    if (input_ != nullptr) input_->ToggleTouch(touch, tap, swipe);
}

// Batting and running exclude each other: opening batting switches both wickets off and ends
// running, closing it does the reverse. The shot's target and time are stored only on opening, so
// closing leaves the last ones in place.
void Batsman::ToggleBatting(bool em, Vector3 to, float t) {
    useCollider = em;
    shared_->canBat = em;
    isRunning = !em;
    if (w1 != nullptr) w1->setEnabled(!em);
    if (w2 != nullptr) w2->setEnabled(!em);
    if (em) {
        hitBallTo = to;
        hitBallTime = t;
    }
}

void Batsman::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.CompareTag("Ball")) {
        // A zero target means no shot is planned, so the ball passes by. PlayShot clears
        // useCollider and canBat, which keeps a second touch of the same ball from playing another
        // shot.
        if (useCollider && !(hitBallTo == Vector3{}) && shared_->canBat && !isRunning && strikerEnd)
            PlayShot();
        return;
    }
    if (o.CompareTag(DIVE_TOKEN_TAG)) {
        PickUpDiveToken(other);
        return;
    }
    if (IsCrease(o)) ReachCrease(other);
}

void Batsman::PickUpDiveToken(Collider& token) {
    // Both runners pass the same spot: the first touch takes it and switches it off.
    if (!token.enabled()) return;
    // Switched off before the dive is given, as this is the mark the other runner's touch is
    // tested against.
    token.SetEnabled(false);
    match_.GiveDive();
    if (auto* pop = token.gameObject().GetComponent<CoolSpawner>()) pop->KillThis(false);
}

// The flag belongs to the pair: either runner leaving either crease clears it for both.
void Batsman::OnTriggerExit(Collider& other) {
    if (IsCrease(other.gameObject())) shared_->inCrease = false;
}

// Sends the ball off, either on the power shot or to the target set by ToggleBatting, then starts
// the camera, keeper and bowler on their follow-up. Closing batting at the end is what lets OnTap
// and OnSwipe take effect.
void Batsman::PlayShot() {
    if (impactFlash != nullptr && ball != nullptr) impactFlash->Flash(ball->getPos());
    match_.ToggleSixButton(false);
    match_.Play(sixShot ? SoundList::ShotHitSix : SoundList::ShotHit1);
    shared_->currentBallScore = 0;
    ITutorialHooks& tutorial = TutorialHooks(scene());
    tutorial.BatsmanHitBall(shared_->currentBallScore);
    Random& rnd = scene().random();
    int shotState = SHOT_OFF_RIGHT;
    if (sixShot) {
        const Vector3 c = cam != nullptr ? cam->GetPosition() : Vector3{0, 10, -6};
        if (ball != nullptr) ball->MoveToPos(Vector3{c.x, c.y, c.z - SIX_BEYOND}, 15, 1, 10, 1);
        // Spent by this one hit; HitSix has to arm it again.
        sixShot = false;
    } else {
        // Multiplying by scaleX mirrors the test for the other hand: with the batsman at x = 0, a
        // target at x = -4 is off side when scaleX is -1 and not when it is 1.
        const bool offSide = scaleX * hitBallTo.x > transform().position().x;
        shotState = offSide ? SHOT_OFF_LEFT : SHOT_OFF_RIGHT;
        if (hitBallTo.z > 0) {
            shotState = offSide ? SHOT_ON_LEFT : SHOT_ON_RIGHT;
            // Overrides the side for forward shots near the middle: a target of x = 2, z = 5 is
            // played straight.
            if (std::fabs(hitBallTo.x) < 3) shotState = SHOT_STRAIGHT;
        }
        const int minB = rnd.Range(1, 3);
        // The share of the flight before the first landing depends on its length: a 4.5 second hit
        // draws 50 to 80 percent and lands after 2.25 to 3.6 seconds.
        const float pct = hitBallTime > 5   ? rnd.Range(50.0f, 50.0f)
                          : hitBallTime > 4 ? rnd.Range(50.0f, 80.0f)
                                            : rnd.Range(30.0f, 80.0f);
        // Drawn from minB upwards, so the upper bound cannot fall below the lower one.
        const int maxB = rnd.Range(minB, 3);
        if (ball != nullptr) ball->MoveToPos(hitBallTo, hitBallTime, pct, minB, maxB);
        // Running input opens only after this delay, and only for an ordinary shot; the power shot
        // schedules none. Reset cancels the call if the ball ends first.
        Invoke("TakeInInput", inputDelay, [this] { AcceptInput(true, true, true); });
        const int planned = bowler != nullptr ? bowler->GetCurrentRuns() : 0;
        tutorial.ShouldSpawnDive(shared_->currentBallScore);
        // No run is scored yet, so a plan of one run means the first run completes it and the coin
        // appears now.
        if ((planned == 1 || shared_->currentBallScore < 0) && coins_ != nullptr)
            coins_->SpawnCoin(shared_->currentBallScore);
        shared_->currentBallScore = 0;
    }
    SetAnimState(shotState);
    if (cam != nullptr) cam->StartFollowing();
    if (keeper_ != nullptr) keeper_->StandNextToWicket(hitBallTo);
    if (bowlerFigure_ != nullptr) bowlerFigure_->StandNextToWicket(hitBallTo);
    useCollider = false;
    shared_->canBat = false;
}

void Batsman::OnTap() {
    StartCoroutine(TapRoutine());
}

Routine Batsman::TapRoutine() {
    // The tap is judged after the next fixed update, against the crease flags as they stand then.
    co_await WaitForFixedUpdate{};
    BatsmanShared& sh = *shared_;
    // The two dives end at different moments (their speeds differ): while either runner is still
    // down the tap is not taken, so that it never turns one runner without the other.
    if (sh.canBat || match_.GameWon() || !sh.canStartRunning || PairDiving()) co_return;
    ITutorialHooks& tutorial = TutorialHooks(scene());
    tutorial.BatsmanTap(this);
    // The first of the pair to get here uses up the flag, so a perfect run is counted once for
    // both. The slow-run flag below works the same way.
    if (sh.boosterState) {
        if (movement_ != nullptr) movement_->SetSpeed(GetSpeed() + boostInc);
        if (perfectText != nullptr) perfectText->SetActive(true);
        match_.Play(SoundList::PerfectRun);
        match_.IncrementPerfectRuns();
        tutorial.PerfectRun();
        sh.boosterState = false;
        OverCounts::Add(&OverCounts::perfect_runs, "perfect_runs");
    } else if (sh.isSlow) {
        if (movement_ != nullptr) movement_->ResetSpeed();
        match_.Play(SoundList::SlowRun);
        sh.isSlow = false;
        tutorial.SlowRun();
        match_.TookNormalRun();
        OverCounts::Add(&OverCounts::slow_runs, "slow_runs");
    }
    // enteredCrease covers a tap in the very frame of arrival, even if inCrease has been cleared
    // again by then.
    if (sh.inCrease || sh.enteredCrease) {
        match_.FadeGlow();
    } else {
        if (movement_ != nullptr) movement_->ResetSpeed();
        // The striker's end lies at positive z, so this is the runner who was heading there and
        // had passed halfway. Turning back at z = 0.8 is a short run; at z = -0.3 he just turns
        // round. Only one of the pair can match, so it is counted once.
        if (strikerEnd && transform().position().z > 0) {
            if (LateText != nullptr) LateText->SetActive(true);
            match_.Glow(1, 0, 0, SHORT_GLOW_TIME);
            match_.Play(SoundList::ShortRun);
            match_.CountShortRun();
            sh.boosterState = false;
            OverCounts::Add(&OverCounts::short_runs, "short_runs");
        }
    }
    // Flips strikerEnd, so the short-run test must come before it, and the dive button test below
    // sees the new end.
    RunTo(!strikerEnd);
    isRunning = true;
    sh.didStartRunning = true;
    if (strikerEnd) ShowDiveButton();
}

bool Batsman::PairDiving() const {
    return isDiving || (partner_ != nullptr && partner_->isDiving);
}

// strikerEnd changes on setting off, not on arrival: during a run it names the end he is heading
// for. StopAnim relies on this to pick the standing pose.
void Batsman::RunTo(bool towardsStriker) {
    SetAnimState(towardsStriker ? RUN_TO_FRONT : RUN_TO_BACK);
    strikerEnd = towardsStriker;
    cueGiven_ = false;
    if (movement_ != nullptr)
        movement_->MoveTo(towardsStriker ? strikerPos : runnerPos, [this] { StopAnim(); });
}

void Batsman::StopAnim() {
    SetAnimState(strikerEnd ? STAND_FRONT : STAND_BACK);
}

// Both runners' arrivals set the crease flags, but only one the crease accepts through Arrive,
// made while running, adds a run and opens the perfect-run window.
void Batsman::ReachCrease(Collider& creaseCollider) {
    BatsmanShared& sh = *shared_;
    CreaseScript* crease = creaseCollider.gameObject().GetComponent<CreaseScript>();
    const bool counted = crease != nullptr && crease->Arrive(gameObject().name);
    ITutorialHooks& tutorial = TutorialHooks(scene());
    if (counted) tutorial.BatsmanGotToCrease();
    sh.inCrease = true;
    sh.enteredCrease = true;
    // The flags above are set even after the game is won; the scoring below is not reached.
    if (match_.GameWon()) return;
    match_.ToggleDiveButton(false);
    if (!isRunning) return;
    // A diving runner is left alone, as StartDiving and GetUp apply the scale for him.
    if (!isDiving) ApplyScale();
    if (!counted) return;
    sh.currentBallScore += 1;
    if (bowler != nullptr) bowler->incrementScore();
    int s = sh.currentBallScore;
    tutorial.ShouldSpawnDive(s);
    const int planned = bowler != nullptr ? bowler->GetCurrentRuns() : 0;
    // The coin comes one run ahead: with 3 runs planned it appears when the second is completed.
    if ((planned == s + 1 || s < 0) && coins_ != nullptr) coins_->SpawnCoin(s);
    sh.boosterState = true;
    match_.Glow(0, 1, 0, PERFECT_GLOW_TIME);
}

void Batsman::Update() {
    BatsmanShared& sh = *shared_;
    // The runner at the far end moves towards lower z, so passing below boosterMaxZ shuts the
    // window. From then until the next tap the run counts as slow.
    if (isRunning && !strikerEnd && sh.boosterState && transform().position().z < boosterMaxZ) {
        sh.boosterState = false;
        sh.isSlow = true;
        match_.Glow(1, 1, 0, SHORT_GLOW_TIME);
    }
    // The runner nearing the counting crease: a pale glow shows the window coming, so that a player can
    // time the tap instead of reacting to the green.
    const float z = transform().position().z;
    // Shown once per run, between windowCueZ and boosterMaxZ; RunTo clears cueGiven_ for the next
    // one.
    if (isRunning && !strikerEnd && !isDiving && !cueGiven_ && !sh.boosterState && !sh.inCrease &&
        z < windowCueZ && z > boosterMaxZ) {
        cueGiven_ = true;
        match_.Glow(CUE_R, CUE_G, CUE_B, CUE_GLOW_TIME);
    }
    // The dive's move has no arrival callback, so its end is watched for here. getUpScheduled_
    // keeps later frames from scheduling GetUp again while he lies there.
    if (isDiving && !getUpScheduled_ && Vector3::Distance(transform().position(), diveTo) < DIVE_ARRIVED) {
        getUpScheduled_ = true;
        Invoke("GetUp", DiveTime, [this] { GetUp(); });
    }
}

void Batsman::LateUpdate() {
    // Limits the arrival mark to the frame it was set in, whereas inCrease lasts until a runner
    // leaves.
    shared_->enteredCrease = false;
}

void Batsman::OnSwipe() {
    BatsmanShared& sh = *shared_;
    // A swipe is ignored in the crease, during a dive, while batting is open, or with no dive
    // left.
    if (sh.inCrease || isDiving || sh.canBat || match_.DiveBalance() <= 0) return;
    StartDiving();
    isRunning = true;
    TutorialHooks(scene()).BatsmanSwipe(this);
    // Both runners dive on one swipe, so only the one heading for the striker's end reports it and
    // counts it.
    if (strikerEnd) {
        match_.SendEvent(AnalKeys::DiveSpent);
        match_.ToggleDiveButton(false);
        // Counted in the over it is taken in: its token goes when the runner gets up (or at the
        // ball's end), which may be after the over has ended and been logged.
        OverCounts::Add(&OverCounts::dives, "dives");
    }
}

void Batsman::StartDiving() {
    isDiving = true;
    getUpScheduled_ = false;
    const Vector3 p = transform().position();
    // The dive goes on in the running direction: with diveBy at 1, a runner at z = 0.8 heading for
    // the striker's end lands at 1.8, his partner at z = -0.8 at -1.8.
    diveTo = p + Vector3{0, 0, strikerEnd ? diveBy : -diveBy};
    diveTo.y = p.y;
    ApplyScale();
    // Both runners dive at once: one sound for the pair.
    if (strikerEnd) match_.Play(SoundList::UseDive);
    SetAnimState(strikerEnd ? DIVE_TO_FRONT : DIVE_TO_BACK);
    if (movement_ != nullptr) {
        // Built on the base speed, not the current one, so a perfect-run boost is replaced rather
        // than added to.
        movement_->SetSpeed(speed + diveSpeed);
        movement_->MoveTo(diveTo);
    }
    if (diveDust != nullptr) diveDust->Puff(diveTo);
}

void Batsman::TakeDiveToken() {
    match_.TakeDive();
}

// Ends the dive: in the crease he goes to his standing spot, short of it he runs on to the same
// end, without the flip a tap makes. The token is paid here, by one runner for the pair.
void Batsman::GetUp() {
    isRunning = true;
    if (movement_ != nullptr) movement_->ResetSpeed();
    if (shared_->inCrease) {
        SetAnimState(strikerEnd ? STAND_FRONT : STAND_BACK);
        if (movement_ != nullptr) movement_->MoveTo(strikerEnd ? initStrikerPos : initRunnerPos);
    } else {
        RunTo(strikerEnd);
    }
    ApplyScale();
    isDiving = false;
    if (strikerEnd) TakeDiveToken();
}

void Batsman::OnShake() {
    if (shared_->canBat && match_.ShouldSpawnPowerUp()) HitSix();
}

// Only arms the power shot; PlayShot carries it out when the ball arrives. Arming already spends
// the offer and the count of perfect runs, and a second shake does nothing while one is armed.
void Batsman::HitSix() {
    if (sixShot || !strikerEnd) return;
    if (!shared_->canBat) return;
    sixShot = true;
    match_.SetPowerShot(false);
    match_.ResetPerfectRuns();
    TutorialHooks(scene()).SixHit();
}

void Batsman::ShowDiveButton() {
    if (match_.DiveBalance() > 0 && !shared_->canBat) match_.ToggleDiveButton(true);
}

void Batsman::StopRunning() {
    if (movement_ != nullptr) movement_->StopNow();
    AcceptInput(false, true, true);
}

// Ends the ball for this batsman: stops pending calls, settles an unfinished dive, clears the
// running flags and sends him back to his mark. It can be called in mid-run or mid-dive.
void Batsman::Reset(bool out) {
    BatsmanShared& sh = *shared_;
    sh.resetSides = false;
    // Also drops a scheduled GetUp, which is why an unfinished dive has to pay its token below.
    CancelInvoke();
    sh.didStartRunning = false;
    AcceptInput(false, true, true);
    float wait = 0;
    // Must be read before isDiving is cleared further down, or the token and the pause would be
    // lost.
    if (isDiving) {
        if (strikerEnd) TakeDiveToken();
        wait = DIVE_INTERRUPT_WAIT;
    }
    isRunning = false;
    isDiving = false;
    getUpScheduled_ = false;
    sh.boosterState = false;
    sh.isSlow = false;
    match_.ToggleDiveButton(false);
    match_.ToggleSixButton(false);
    // The striker's mark is mirrored by hand: a stored x of 0.3 gives -0.3 for scaleX 1 and 0.3
    // for scaleX -1. The runner's mark is used as it is.
    const Vector3 target =
        strikerEnd ? Vector3{-initStrikerPos.x * scaleX, initStrikerPos.y, initStrikerPos.z} : initRunnerPos;
    if (movement_ != nullptr) movement_->ResetSpeed();
    if (w1 != nullptr) w1->ResetBails();
    if (w2 != nullptr) w2->ResetBails();
    // Shared by the immediate and the delayed return. A batsman who is out keeps a standing pose
    // as he moves; otherwise he walks. Its ApplyScale records the batting hand anew, as resetSides
    // was cleared above.
    const auto walk = [this, out, target] {
        SetAnimState(out ? (strikerEnd ? STAND_FRONT : STAND_BACK) : (strikerEnd ? WALK_FRONT : WALK_BACK));
        if (movement_ != nullptr) movement_->MoveTo(target, [this] { StopAnim(); });
        ApplyScale();
    };
    if (wait > 0) {
        Invoke("WalkBack", wait, walk);
    } else {
        walk();
    }
}
