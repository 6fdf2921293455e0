#pragma once

#include "field/ICamera.h"
#include "objectives/IObjectiveScript.h"
#include "objectives/ISaveObjectiveData.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Transform.h"
#include "services/ISocialControl.h"
#include "ui/IGUIControl.h"

class Scene;

// Do-nothing stand-ins for the collaborators whose own pieces are still to come. Each is added to
// the scene only when no real one is there; each later piece deletes its own stand-in here.

// Turns at once: every completion call runs on the next frame, so the match flow goes on.
class StandInCamera : public Component, public ICamera {
public:
    void StartFollowing() override {}
    void DontFollow() override {}
    void StartZooming(callback cb) override { Complete(std::move(cb)); }
    Vector3 GetPosition() const override { return transform().position(); }
    bool IsAtInitialPos() const override { return true; }
    void StartZoomingToPitch() override {}
    void StartZoomingToScore(callback cb) override { Complete(std::move(cb)); }
    void TempZooming() override {}

private:
    void Complete(callback cb);
};

class StandInGUI : public Component, public IGUIControl {
public:
    void ShowStartAnimation(float) override {}
    void ToggleLevel(bool, int, int, const std::string&, int) override {}
    void DeactivateStoreObject() override {}
    void ToggleHUD(bool) override {}
    void ToggleGameOver(bool, int) override {}
    void ToggleThirdUmpire(bool) override {}
    void TogglePanel(bool) override {}
    void Active_DRS_ThirdUmpire() override {}
};

class StandInObjectives : public Component, public ISaveObjectiveData, public IObjectiveScript {
public:
    void ResetPerGameData() override {}
    void UpdateRuns(int) override {}
    void UpdatePerfectRuns(int) override {}
    void UpdateWinMatches(int) override {}
    void UpdateOverthrowRuns(int) override {}
    void UpdateFourRuns(int) override {}
    void UpdateRighthandRuns(int) override {}
    void UpdateLefthandRuns(int) override {}
    void UpdateWinMatchesWithoutSlowRuns(int) override {}
    void UpdateDotBalls(int) override {}
    void StartTimer_Objective() override {}
    std::vector<std::string> CompleteFirstObjective() const override { return {}; }
};

class StandInSocial : public Component, public ISocialControl {
public:
    void CheckRankNow(int) override {}
    void PostScore(int) override {}
    void PostWinStreak(int) override {}
    void LoadScoreList(bool) override {}
    Target GetNextTarget() const override { return {}; }
    int GetTargetScore() const override { return -1; }
    bool IsSignedIn() const override { return false; }
    void DoSignIn() override {}
};

// Adds a stand-in for every collaborator the scene does not have yet; call after every other
// assembly and before the scene begins.
void AssembleStandIns(Scene& scene);
