#pragma once

#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"
#include "platform/tween/Tweens.h"
#include "tutorial/TutState.h"

class IBatsman;
class IFielder;

// The scene's one tutorial controller. Every decision the tutorial may script reaches it through a
// hook named after the event: the caller passes its own value by reference and goes on with what
// comes back. The stage is AllComplete at start, so outside a replayed tutorial every hook leaves
// its value as it was.
class TutorialControl : public Component {
public:
    static TutorialControl* instance;

    IBatsman* b1 = nullptr;
    IBatsman* b2 = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // True in the guided stages (FirstTime .. FirstComplete).
    bool IsTutorial() const;
    TutState GetState() const { return cS; }
    // Sets the stage and stores it.
    void SetCurrentState(TutState s);
    bool isGamePaused() const { return isPaused; }
    // Eases the match to a standstill, or back to the speed of play, over half a second of real time.
    void TogglePause();

    // Hooks with a value by reference.
    void MakingOver(int& totalBalls, float& totalRuns, int& extra) const;
    void PlacingFielders(bool& tut) const;
    void BallThrown(float& r) const;
    void ChooseFielder(int& quadrant) const;
    void ShotPositionChosen(bool& atFielder) const;
    void ChoosingPosition(bool& isTut) const;
    void FielderChosen(IFielder* fielder, Vector3& toPos, bool& reallyChase) const;
    void ShouldSpawnDive(int& ballScore) const;
    void SpawningDive(float& delay, Vector3& pos) const;
    void ShowThirdUmpire(bool& show) const;
    void ShouldShowPanel(bool& showPanel) const;
    void WinningTeam(int& roll) const;
    void ManOfTheMatchCoins(int& coins) const;
    void MatchOver(int& perfectRuns) const;
    void ShowingLevelData(int& st) const;
    void OverRedrawn(int& ball, int total) const;
    void ThrowingBallWithRuns(float& runs, int ball) const;
    void PowerShotThreshold(int& threshold) const;
    void GotOut(bool& show) const;
    void TogglingHud(bool& showPause) const;
    void ShowingUpText(bool& show) const;

    // Notifications.
    void BowlerStartedRunning() {}
    void BatsmanHitBall(int /*score*/) {}
    void BatsmanTap(IBatsman* /*batsman*/) {}
    void PerfectRun() {}
    void SlowRun() {}
    void BatsmanSwipe(IBatsman* /*batsman*/) {}
    void BatsmanGotToCrease() {}
    void RunTaken(int /*runs*/) {}
    void SixGained() {}
    void WicketHit(bool /*gotoGameOver*/) {}
    void CameraZoomedToPitch() {}
    void WonMatch() {}
    void ShowingLevelScreen() {}
    void PlayState() {}
    void ZoomedInToVictory() {}
    void GameOverScreen(bool /*show*/) {}
    void ShowPowerShot() {}
    void SixHit() {}
    void FielderThrewBall(bool /*direct*/) {}
    void GotUpAfterDive() {}
    void DiveCollected() {}

private:
    TutState cS = TutState::AllComplete;
    bool isPaused = false;
    Tween pauseTween_;
    int step = 0;
    Prefs prefs_;
};
