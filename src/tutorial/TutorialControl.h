#pragma once

#include <functional>

#include "core/ITutorialHooks.h"
#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"
#include "platform/tween/Tweens.h"
#include "tutorial/TutState.h"

class IBatsman;
class IFielder;
class ITutGUI;

// The scene's one tutorial controller. Every decision the tutorial may script reaches it through a
// hook named after the event: the caller passes its own value by reference and goes on with what
// comes back. It runs the guided stages after a reset from the settings, the one-off hints in every
// stage, the first-time favours and the in-match pause.
class TutorialControl : public Component, public ITutorialHooks {
public:
    static TutorialControl* instance;

    IBatsman* b1 = nullptr;
    IBatsman* b2 = nullptr;
    // Slow runs needed before the slow-run hint (a scene value).
    int slowRunsThreshold = 1;
    // Starts the guided stages at once, as the settings' reset does (the --tutorial flag).
    bool startGuided = false;
    // The first launch of a fresh save asks LEARN TO PLAY? on the level screen (a player's launch in a
    // window; the scene sets it).
    bool askFirstLaunch = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // True in the guided stages (FirstTime .. FirstComplete).
    bool IsTutorial() const override;
    TutState GetState() const { return cS; }
    // Sets the stage, stores its code and starts the stage at its first step.
    void SetCurrentState(TutState s);
    int GetStep() const { return step; }
    bool isGamePaused() const override { return isPaused; }
    // Eases the match to a standstill with the pause panel up, or back to the speed of play.
    void TogglePause() override;
    // The settings' reset: the guided stages start again from the first.
    void IsReseting() override;
    // The hint overlay's tap button: the player's signal to go on after a hint.
    void RegainOnTap();

    // The code stored for a stage (the stored codes are not the enum's values).
    static int StoredCode(TutState s);

    // Hooks with a value by reference.
    void MakingOver(int& totalBalls, float& totalRuns, int& extra) const override;
    void PlacingFielders(bool& tut) const override;
    void BallThrown(float& r) const override;
    void ChooseFielder(int& quadrant) const override;
    void ShotPositionChosen(bool& atFielder) const override;
    void ChoosingPosition(bool& isTut) const override;
    void FielderChosen(IFielder* fielder, Vector3& toPos, bool& reallyChase) override;
    void ShouldSpawnDive(int& ballScore) const override;
    void SpawningDive(float& delay, Vector3& pos) const override;
    void ShowThirdUmpire(bool& show) const override;
    void ShouldShowPanel(bool& showPanel) const override;
    // The first prize toss always wins a team.
    void WinningTeam(int& roll) override;
    // The first Man of the Match reward is 100 coins.
    void ManOfTheMatchCoins(int& coins) override;
    void MatchOver(int& perfectRuns) override;
    void ShowingLevelData(int& st) const override;
    void OverRedrawn(int& ball, int total) const override;
    void ThrowingBallWithRuns(float& runs, int ball) const override;
    void PowerShotThreshold(int& threshold) const override;
    void GotOut(bool& show) const override;
    void TogglingHud(bool& showPause) const override;
    void ShowingUpText(bool& show) const override;

    // Notifications.
    void BowlerStartedRunning() override;
    void BatsmanHitBall(int score) override;
    void BatsmanTap(IBatsman* batsman) override;
    void PerfectRun() override;
    void SlowRun() override;
    void BatsmanSwipe(IBatsman* batsman) override;
    void BatsmanGotToCrease() override;
    void RunTaken(int runs) override;
    void SixGained() override;
    // forcedSafe set: the batsmen are given safe whatever their places.
    void WicketHit(bool& forcedSafe) override;
    void CameraZoomedToPitch() override;
    void WonMatch() override;
    void ShowingLevelScreen() override;
    // On the first level screen of a fresh save: asks LEARN TO PLAY? (yes is the settings' replay of
    // the tutorial; no is remembered, and the level screen shows how to run). True when it asked.
    bool AskLearnToPlay();
    // Once, before the first ball of a player who said they knew the game: how to run.
    void ShowHowToRun();
    void PlayState() override {}
    void ZoomedInToVictory() override {}
    void GameOverScreen(bool /*show*/) override {}
    void ShowPowerShot() override {}
    void SixHit() override {}
    void FielderThrewBall(bool /*direct*/) override {}
    void GotUpAfterDive() override {}
    void DiveCollected() override {}

    // A hint has stopped the match and waits for the player (the built-in player reads it).
    bool IsWaitingForTap() const;

private:
    using Action = std::function<void()>;

    // The one time-scale tween: to a standstill, or back to the speed of play, then `then`.
    void SlowDownTime(float t, Action then = {});
    void RegainTime(float t, Action then = {});
    void StartTimeTween(bool toStandstill, float t, Action then);
    void Overlay(int n);
    void AllInput(bool touch, bool tap, bool swipe);
    void InputOn() { AllInput(true, true, true); }
    void SwitchInputOff() { switchOffBatsmen = true; }
    void DiveStep();
    void FinishFifthTime();
    void FinishPowerTime();
    void ShowPerfectRunHint();
    void StoreFlag(IntKey key, int value);

    TutState cS = TutState::AllComplete;
    int shownPerfectRuns = 0;
    int shownSlowRuns = 0;
    int currentSlowRuns = 0;
    bool showingSlowRunsVortle = false;
    bool showingPerfectRuns = false;
    IFielder* currentFielder = nullptr;
    Vector3 toPos;
    ITutGUI* gui = nullptr;
    Tween timeControl;
    Action cb;
    int step = 0;
    bool isPaused = false;
    bool needToShowVortle = false;
    bool switchOffBatsmen = false;
    // A hint's time tween cut short by the pause: it is played again on resume, so that its
    // follow-up (a hint, or the input coming back) is never lost.
    bool interrupted_ = false;
    bool interruptedToStandstill_ = false;
    float interruptedTime_ = 0;
    Action interruptedThen_;
    bool lastToStandstill_ = false;
    float lastTime_ = 0;
    Prefs prefs_;
};
