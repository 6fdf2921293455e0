/*
 * Forwards field events and questions to the match's collaborators, so callers need no null checks
 * of their own. Find() caches plain pointers, which this class does not own, and the other methods
 * read them without changing them. With a collaborator absent, an action does nothing and a query
 * returns a fixed fallback. Until Find() has run, the cached pointers are all null and those
 * fallbacks are what callers get.
 */
#include "field/MatchLink.h"

#include "core/GST.h"
#include "core/IGlowable.h"
#include "core/IHUDControl.h"
#include "core/ISaveObjectiveData.h"
#include "core/ISoundControl.h"
#include "field/Tagged.h"
#include "levels/LevelGenerator.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "services/Analytics.h"

namespace {
// Balance, take and give all use this one key, so they act on the same count in the store.
constexpr const char* DIVE_ID = "dive_id";
}  // namespace

// Takes what exists at this moment: an instance set or an object tagged later stays unseen until
// Find() runs again.
void MatchLink::Find(Scene& scene) {
    levels_ = LevelGenerator::instance;
    gst_ = GST::instance;
    hud_ = FindTagged<IHUDControl>(scene, "HudObject");
    economy_ = scene.services().economy;
    sound_ = scene.FindComponent<ISoundControl>();
    glow_ = FindTagged<IGlowable>(scene, "Crease");
    objectives_ = scene.FindComponent<ISaveObjectiveData>();
}

// Each six adds to the total and to exactly one of the two handedness counts. Side 1 goes to the
// right-hand count; every other value, and a missing level generator, goes to the left-hand one.
void MatchLink::CountSix() const {
    if (objectives_ == nullptr) return;
    objectives_->UpdateSixes(1);
    if (levels_ != nullptr && levels_->GetBatsmenSide() == 1) {
        objectives_->UpdateRighthandBatsmenSix(1);
    } else {
        objectives_->UpdateLefthandBatsmenSix(1);
    }
}

void MatchLink::CountShortRun() const {
    if (objectives_ != nullptr) objectives_->UpdateTakeShortRuns(1);
}

// Falls back to 0 without a controller, and InPlay() then compares that 0 with GAME_PLAY.
int MatchLink::State() const {
    return gst_ != nullptr ? gst_->CurrentState() : 0;
}
bool MatchLink::InPlay() const {
    return State() == GST::GAME_PLAY;
}
bool MatchLink::ShouldSpawnPowerUp() const {
    return gst_ != nullptr && gst_->ShouldSpawnPowerUp();
}
bool MatchLink::HasPowerShot() const {
    return gst_ != nullptr && gst_->HasPowerShot();
}
void MatchLink::SetPowerShot(bool em) const {
    if (gst_ != nullptr) gst_->SetPowerShot(em);
}
void MatchLink::IncrementPerfectRuns() const {
    if (gst_ != nullptr) gst_->IncrementPerfectRuns();
}
void MatchLink::ResetPerfectRuns() const {
    if (gst_ != nullptr) gst_->ResetPerfectRuns();
}
// The fallback here is true, unlike the other yes/no queries, which answer false when their
// collaborator is missing.
bool MatchLink::OverthrowsAllowed() const {
    return gst_ == nullptr || gst_->checkForDive;
}
int MatchLink::Streak() const {
    return gst_ != nullptr ? gst_->GetStreak() : 0;
}
// Requests the same state that InPlay() tests for.
void MatchLink::StartOver() const {
    if (gst_ != nullptr) gst_->SetState(GST::GAME_PLAY);
}

void MatchLink::ThrowBall() const {
    if (levels_ != nullptr) levels_->ThrowBall();
}
void MatchLink::WideBall() const {
    if (levels_ != nullptr) levels_->WideBall();
}
void MatchLink::IncrementScore(int n) const {
    if (levels_ != nullptr) levels_->incrementScore(n);
}
// showThird is passed by reference and stays untouched without a level generator, so the caller
// must give it a value beforehand.
void MatchLink::RedrawOver(bool& showThird) const {
    if (levels_ != nullptr) levels_->redrawOver(showThird);
}
bool MatchLink::BallsRemain() const {
    return levels_ != nullptr && levels_->isLastBall();
}
void MatchLink::ThirdUmpireOut() const {
    if (levels_ != nullptr) levels_->ThirdUmpireOut();
}
void MatchLink::ThirdUmpireNotOut() const {
    if (levels_ != nullptr) levels_->ThirdUmpireNotOut();
}
void MatchLink::LostGame(int outHoGaya) const {
    if (levels_ != nullptr) levels_->lostGame(outHoGaya);
}
void MatchLink::TookNormalRun() const {
    if (levels_ != nullptr) levels_->TookNormalRun();
}
int MatchLink::CurrentBall() const {
    return levels_ != nullptr ? levels_->currentBall : 0;
}
int MatchLink::TotalBalls() const {
    return levels_ != nullptr ? levels_->totalBalls : 0;
}
bool MatchLink::GameWon() const {
    return levels_ != nullptr && levels_->gameWon;
}

int MatchLink::DiveBalance() const {
    return economy_ != nullptr ? economy_->GetBalance(DIVE_ID) : 0;
}
void MatchLink::TakeDive() const {
    if (economy_ != nullptr) economy_->Take(DIVE_ID, 1);
}

// The three steps are guarded separately: a missing sound control does not cost the player the
// token, and the event is sent even when there is no store to credit.
void MatchLink::GiveDive() const {
    if (sound_ != nullptr) sound_->PlayClip(SoundList::CollectDive);
    if (economy_ != nullptr) economy_->Give(DIVE_ID, 1);
    SendEvent(AnalKeys::DiveCollected);
}

// Analytics is looked up at each call instead of being cached, so this works before Find() and
// picks up an instance created later.
void MatchLink::SendEvent(AnalKeys key) const {
    if (Analytics::instance != nullptr) Analytics::instance->SendEvent(key, NO_ANALYTICS_VALUE);
}

void MatchLink::ShowUPText() const {
    if (hud_ != nullptr) hud_->ShowUPText();
}
void MatchLink::TogglePanel(bool em) const {
    if (hud_ != nullptr) hud_->TogglePanel(em);
}
// Falls back to 1, where the other numeric queries fall back to 0.
float MatchLink::ExtraTime() const {
    return hud_ != nullptr ? hud_->ExtraTime() : 1.0f;
}
void MatchLink::ToggleSixButton(bool em) const {
    if (hud_ != nullptr) hud_->ToggleSixButton(em);
}
void MatchLink::ToggleDiveButton(bool em) const {
    if (hud_ != nullptr) hud_->ToggleDiveButton(em);
}

void MatchLink::Play(SoundList clip) const {
    if (sound_ != nullptr) sound_->PlayClip(clip);
}
void MatchLink::VolumeUp() const {
    if (sound_ != nullptr) sound_->VolumeUp();
}
void MatchLink::Glow(float r, float g, float b, float fadeTime) const {
    if (glow_ != nullptr) glow_->StartGlow(r, g, b, fadeTime);
}
void MatchLink::FadeGlow() const {
    if (glow_ != nullptr) glow_->FadeOut();
}
