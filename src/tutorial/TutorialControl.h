#pragma once

#include <functional>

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
class TutorialControl : public Component {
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
    bool IsTutorial() const;
    TutState GetState() const { return cS; }
    // Sets the stage, stores its code and starts the stage at its first step.
    void SetCurrentState(TutState s);
    int GetStep() const { return step; }
    bool isGamePaused() const { return isPaused; }
    // Eases the match to a standstill with the pause panel up, or back to the speed of play.
    void TogglePause();
    // The settings' reset: the guided stages start again from the first.
    void IsReseting();
    // The hint overlay's tap button: the player's signal to go on after a hint.
    void RegainOnTap();

    // The code stored for a stage (the stored codes are not the enum's values).
    static int StoredCode(TutState s);

    // Hooks with a value by reference.
    void MakingOver(int& totalBalls, float& totalRuns, int& extra) const;
    void PlacingFielders(bool& tut) const;
    void BallThrown(float& r) const;
    void ChooseFielder(int& quadrant) const;
    void ShotPositionChosen(bool& atFielder) const;
    void ChoosingPosition(bool& isTut) const;
    void FielderChosen(IFielder* fielder, Vector3& toPos, bool& reallyChase);
    void ShouldSpawnDive(int& ballScore) const;
    void SpawningDive(float& delay, Vector3& pos) const;
    void ShowThirdUmpire(bool& show) const;
    void ShouldShowPanel(bool& showPanel) const;
    // The first prize toss always wins a team.
    void WinningTeam(int& roll);
    // The first Man of the Match reward is 100 coins.
    void ManOfTheMatchCoins(int& coins);
    void MatchOver(int& perfectRuns);
    void ShowingLevelData(int& st) const;
    void OverRedrawn(int& ball, int total) const;
    void ThrowingBallWithRuns(float& runs, int ball) const;
    void PowerShotThreshold(int& threshold) const;
    void GotOut(bool& show) const;
    void TogglingHud(bool& showPause) const;
    void ShowingUpText(bool& show) const;

    // Notifications.
    void BowlerStartedRunning();
    void BatsmanHitBall(int score);
    void BatsmanTap(IBatsman* batsman);
    void PerfectRun();
    void SlowRun();
    void BatsmanSwipe(IBatsman* batsman);
    void BatsmanGotToCrease();
    void RunTaken(int runs);
    void SixGained();
    // forcedSafe set: the batsmen are given safe whatever their places.
    void WicketHit(bool& forcedSafe);
    void CameraZoomedToPitch();
    void WonMatch();
    void ShowingLevelScreen();
    // On the first level screen of a fresh save: asks LEARN TO PLAY? (yes is the settings' replay of
    // the tutorial; no is remembered, and the level screen shows how to run). True when it asked.
    bool AskLearnToPlay();
    // Once, before the first ball of a player who said they knew the game: how to run.
    void ShowHowToRun();
    void PlayState() {}
    void ZoomedInToVictory() {}
    void GameOverScreen(bool /*show*/) {}
    void ShowPowerShot() {}
    void SixHit() {}
    void FielderThrewBall(bool /*direct*/) {}
    void GotUpAfterDive() {}
    void DiveCollected() {}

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
