#pragma once

#include "objectives/IObjectiveScript.h"
#include "objectives/ISaveObjectiveData.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Transform.h"
#include "services/ISocialControl.h"
#include "tutorial/ITutGUI.h"
#include "ui/ICreditPanelControl.h"
#include "ui/IFeedBackControl.h"
#include "ui/IFreeTeamGift.h"
#include "ui/IGiftControl.h"
#include "ui/IScreenShotControl.h"
#include "ui/ISettingControl.h"
#include "ui/IStoreItemControl.h"

class Scene;

// Do-nothing stand-ins for the collaborators whose own pieces are still to come. Each is added to
// the scene only when no real one is there; each later piece deletes its own stand-in here.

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
    std::vector<std::string> CompleteFirstObjective() override { return {}; }
    void ResetAllGameData() override {}
    void UpdateSixes(int) override {}
    void UpdateRighthandBatsmenSix(int) override {}
    void UpdateLefthandBatsmenSix(int) override {}
    void UpdateTakeShortRuns(int) override {}
    void ObjectiveReward() override {}
    bool RewardDue() const override { return false; }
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

// The screens of the store, gift, settings, rate and share issues: the GUI controller's switches
// reach them and nothing shows yet.
class StandInSettings : public Component, public ISettingControl {
public:
    void ShowSetting(bool) override {}
    void PlaySetting(bool) override {}
    void ToggleMute(bool) override {}
    void ToggleDive(bool) override {}
    void ToggleShake(bool) override {}
    void ToggleButton(bool) override {}
};

class StandInGift : public Component, public IGiftControl {
public:
    void SetState(int) override {}
    void ToggleActivate(bool) override {}
};

class StandInCredits : public Component, public ICreditPanelControl {
public:
    void ShowPanel(bool) override {}
};

class StandInFreeTeamGift : public Component, public IFreeTeamGift {
public:
    void SetState(int) override {}
    void OnPressedObjectiveReward() override {}
};

// The rate prompt puts up nothing, but an answer (the back key's "no") closes it as the real one
// does, handing the back key to the game-over menu; otherwise the key would stay on a prompt that
// is not there.
class StandInFeedBack : public Component, public IFeedBackControl {
public:
    void SetState(int) override {}
    void Set(bool) override;
};

class StandInStoreItem : public Component, public IStoreItemControl {
public:
    void SetState(int) override {}
};

class StandInScreenShot : public Component, public IScreenShotControl {
public:
    void SetState(int) override {}
};

// The hint overlay: none yet, but its pause goes to the pause screen.
class StandInTutGUI : public Component, public ITutGUI {
public:
    void SetState(int) override {}
    void ToggleTapIcon(bool) override {}
    void TogglePause(bool on) override;
};

// Adds a stand-in for every collaborator the scene does not have yet; call after every other
// assembly and before the scene begins.
void AssembleStandIns(Scene& scene);
