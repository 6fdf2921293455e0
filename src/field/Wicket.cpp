/*
 * Decides whether a ball entering the stumps' trigger runs on as an overthrow or is taken.
 * OnTriggerEnter makes that choice; for a taken ball it calls the stumper, then Taken decides
 * whether the bails come off and schedules their return. Each ball arrival switches the trigger
 * off and nothing here switches it on again, so a caller must use setEnabled before another throw
 * can register.
 */
#include "field/Wicket.h"

#include "core/Keys.h"
#include "core/Prefs.h"
#include "field/BallControl.h"
#include "field/Bowl.h"
#include "field/FlyingBails.h"
#include "field/IBowler.h"
#include "field/IStumper.h"
#include "field/IWicketKeeper.h"
#include "field/Tagged.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Scene.h"

bool Wicket::canOverThrow = true;

namespace {

constexpr float SIGN_TIME = 1.0f;
constexpr float BAILS_OFF_TIME = 2.0f;
constexpr float BAILS_BACK_DELAY = 0.1f;

}  // namespace

void Wicket::Start() {
    Scene& s = scene();
    match_.Find(s);
    trigger_ = gameObject().GetComponent<BoxCollider>();
    stmpr = FindTagged<IStumper>(s, strikerEnd ? "Keeper" : "Bowlerr");
    boler = FindTagged<IBowler>(s, "Bowlerr");
    keeper = FindTagged<IWicketKeeper>(s, "Keeper");
    canOverThrow = true;
}

void Wicket::setEnabled(bool em) {
    // This may be called before Start has found the trigger, so it is looked up on demand.
    if (trigger_ == nullptr) trigger_ = gameObject().GetComponent<BoxCollider>();
    if (trigger_ != nullptr) trigger_->SetEnabled(em);
}

bool Wicket::IsEnabled() const {
    return trigger_ != nullptr && trigger_->enabled();
}

Vector3 Wicket::getPos() const {
    return transform().position();
}

void Wicket::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Ball")) return;
    Bowl* bowl = Bowl::instance;
    BallControl* ball = other.gameObject().GetComponent<BallControl>();
    setEnabled(false);
    if (ball != nullptr) ball->setPos(ball->getPos());

    const int c = scene().random().Range(1, 101);
    const Prefs prefs(scene().services().prefs);
    const int chance = prefs.Get(Keys::ObjectiveRewad_Overthrow);
    prefs.Set(Keys::ObjectiveRewad_Overthrow, chance);
    if (bowl != nullptr) bowl->overThrowPercentage = chance;

    // The draw c runs from 1 to 100, so a chance of 30 passes on 1 to 30 and a chance of 0 on
    // none. The shared canOverThrow flag is cleared by an overthrow and set by a taken ball, which
    // stops one overthrow leading straight to another at either end.
    if (match_.OverthrowsAllowed() && chance >= c && match_.CurrentBall() != match_.TotalBalls() &&
        canOverThrow && match_.InPlay() && bowl != nullptr) {
        GameObject* sign = strikerEnd ? Keeper_sign : Bowler_sign;
        if (sign != nullptr) sign->SetActive(true);
        Invoke("HideSigns", SIGN_TIME, [this] {
            if (Keeper_sign != nullptr) Keeper_sign->SetActive(false);
            if (Bowler_sign != nullptr) Bowler_sign->SetActive(false);
        });
        bowl->OverThrow();
        canOverThrow = false;
        return;
    }
    canOverThrow = true;
    const bool direct = ball != nullptr && ball->IsDirectHit();
    if (bowl != nullptr) bowl->StopTakingInput();
    if (stmpr != nullptr) stmpr->Stump(direct);
    // A direct hit involves no stumping, so it is judged without delay; otherwise Taken waits for
    // the stumper's animation.
    const float wait = direct || stmpr == nullptr ? 0.0f : stmpr->GetAnimationTime();
    Invoke("Taken", wait, [this, direct] { Taken(direct); });
}

void Wicket::SetStumpsState(int st) {
    if (st == BAILS_OFF && stumpsState_ != BAILS_OFF && bails != nullptr) bails->Fly();
    stumpsState_ = st;
    if (stumps != nullptr) stumps->off = st == BAILS_OFF;
}

void Wicket::Taken(bool direct) {
    Bowl* bowl = Bowl::instance;
    if (bowl == nullptr) return;
    bowl->wicketHit(getPos());
    // The bails stay on only when both checks pass and the throw was indirect or the match is
    // already won. A direct hit before the win breaks the wicket whatever the two checks report.
    if (!bowl->BatsmenInRed() && bowl->GetCreaseStatus() && (!direct || match_.GameWon())) {
        Invoke("ResetBails", BAILS_BACK_DELAY, [this] { ResetBails(); });
        return;
    }
    SetStumpsState(BAILS_OFF);
    match_.Play(SoundList::StumpsBreak);
    if (keeper != nullptr) keeper->Celebration();
    if (boler != nullptr) boler->Celebration();
    Invoke("BailsBack", BAILS_OFF_TIME + BAILS_BACK_DELAY, [this] { ResetBails(); });
}
