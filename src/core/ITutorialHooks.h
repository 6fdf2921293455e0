#pragma once

#include "platform/runtime/Vector3.h"

class IBatsman;
class IFielder;
class Scene;

// Every decision the tutorial may script, as the rest of the game calls it: the caller passes its own
// value by reference and goes on with what comes back. The defaults leave every value as it is, so a
// scene without a tutorial plays as if every stage were complete.
class ITutorialHooks {
public:
    virtual ~ITutorialHooks() = default;

    // True in the guided stages.
    virtual bool IsTutorial() const { return false; }
    // A hint has stopped the match and waits for the player.
    virtual bool isGamePaused() const { return false; }
    // Eases the match to a standstill with the pause panel up, or back to the speed of play.
    virtual void TogglePause() {}
    // The settings' reset: the guided stages start again from the first.
    virtual void IsReseting() {}

    // Hooks with a value by reference.
    virtual void MakingOver(int& /*totalBalls*/, float& /*totalRuns*/, int& /*extra*/) const {}
    virtual void PlacingFielders(bool& /*tut*/) const {}
    virtual void BallThrown(float& /*r*/) const {}
    virtual void ChooseFielder(int& /*quadrant*/) const {}
    virtual void ShotPositionChosen(bool& /*atFielder*/) const {}
    virtual void ChoosingPosition(bool& /*isTut*/) const {}
    virtual void FielderChosen(IFielder* /*fielder*/, Vector3& /*toPos*/, bool& /*reallyChase*/) {}
    virtual void ShouldSpawnDive(int& /*ballScore*/) const {}
    virtual void SpawningDive(float& /*delay*/, Vector3& /*pos*/) const {}
    virtual void ShowThirdUmpire(bool& /*show*/) const {}
    virtual void ShouldShowPanel(bool& /*showPanel*/) const {}
    virtual void WinningTeam(int& /*roll*/) {}
    virtual void ManOfTheMatchCoins(int& /*coins*/) {}
    virtual void MatchOver(int& /*perfectRuns*/) {}
    virtual void ShowingLevelData(int& /*st*/) const {}
    virtual void OverRedrawn(int& /*ball*/, int /*total*/) const {}
    virtual void ThrowingBallWithRuns(float& /*runs*/, int /*ball*/) const {}
    virtual void PowerShotThreshold(int& /*threshold*/) const {}
    virtual void GotOut(bool& /*show*/) const {}
    virtual void TogglingHud(bool& /*showPause*/) const {}
    virtual void ShowingUpText(bool& /*show*/) const {}
    // forcedSafe set: the batsmen are given safe whatever their places.
    virtual void WicketHit(bool& /*forcedSafe*/) {}

    // Notifications.
    virtual void BowlerStartedRunning() {}
    virtual void BatsmanHitBall(int /*score*/) {}
    virtual void BatsmanTap(IBatsman* /*batsman*/) {}
    virtual void PerfectRun() {}
    virtual void SlowRun() {}
    virtual void BatsmanSwipe(IBatsman* /*batsman*/) {}
    virtual void BatsmanGotToCrease() {}
    virtual void RunTaken(int /*runs*/) {}
    virtual void SixGained() {}
    virtual void CameraZoomedToPitch() {}
    virtual void WonMatch() {}
    virtual void ShowingLevelScreen() {}
    virtual void PlayState() {}
    virtual void ZoomedInToVictory() {}
    virtual void GameOverScreen(bool /*show*/) {}
    virtual void ShowPowerShot() {}
    virtual void SixHit() {}
    virtual void FielderThrewBall(bool /*direct*/) {}
    virtual void GotUpAfterDive() {}
    virtual void DiveCollected() {}
};

// The scene's tutorial, or hooks that change nothing where the scene has none.
ITutorialHooks& TutorialHooks(const Scene& scene);
