#pragma once

#include "core/AnalKeys.h"
#include "core/SoundList.h"

class EconomyStore;
class GST;
class IGlowable;
class IHUDControl;
class ISaveObjectiveData;
class ISoundControl;
class LevelGenerator;
class Scene;

// The field's view of the match flow and the HUD: the state controller, the over planning and the
// in-match display, found once and checked at every call (a missing one skips the action).
class MatchLink {
public:
    // Finds the collaborators in the scene; call when the owning object starts.
    void Find(Scene& scene);

    int State() const;
    bool InPlay() const;
    bool ShouldSpawnPowerUp() const;
    // The six button is offered for the ball about to be bowled.
    bool HasPowerShot() const;
    void SetPowerShot(bool em) const;
    void IncrementPerfectRuns() const;
    void ResetPerfectRuns() const;
    // Overthrows are allowed (the game-state controller's checkForDive; false while the tutorial runs).
    bool OverthrowsAllowed() const;
    int Streak() const;
    // The level screen's tap: the over starts.
    void StartOver() const;

    void ThrowBall() const;
    void WideBall() const;
    void IncrementScore(int n) const;
    void RedrawOver(bool& showThird) const;
    // At least one ball of the over is still to be bowled (the level generator's isLastBall).
    bool BallsRemain() const;
    void ThirdUmpireOut() const;
    void ThirdUmpireNotOut() const;
    void LostGame(int outHoGaya) const;
    void TookNormalRun() const;
    int CurrentBall() const;
    int TotalBalls() const;
    bool GameWon() const;

    // Dive tokens the player holds; one is taken per dive.
    int DiveBalance() const;
    void TakeDive() const;
    // A dive token picked up on the pitch: one more dive, with its sound and its analytics event.
    void GiveDive() const;
    // An analytics event with no value.
    void SendEvent(AnalKeys key) const;

    void ShowUPText() const;
    void TogglePanel(bool em) const;
    float ExtraTime() const;
    void ToggleSixButton(bool em) const;
    void ToggleDiveButton(bool em) const;

    // A sound of the field.
    void Play(SoundList clip) const;
    // Play begins: the background comes up to full.
    void VolumeUp() const;
    // The creases' glow: a colour fading over fadeTime seconds, or a swell that fades at once.
    void Glow(float r, float g, float b, float fadeTime) const;
    void FadeGlow() const;

    // The objectives' counts: a six (and whose: the striker's side), a short run.
    void CountSix() const;
    void CountShortRun() const;

private:
    GST* gst_ = nullptr;
    LevelGenerator* levels_ = nullptr;
    IHUDControl* hud_ = nullptr;
    EconomyStore* economy_ = nullptr;
    ISoundControl* sound_ = nullptr;
    IGlowable* glow_ = nullptr;
    ISaveObjectiveData* objectives_ = nullptr;
};
