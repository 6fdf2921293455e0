#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Transform.h"
#include "tutorial/ITutGUI.h"
#include "ui/IFreeTeamGift.h"
#include "ui/IGiftControl.h"

class Scene;

// Do-nothing stand-ins for the collaborators whose own pieces are still to come. Each is added to
// the scene only when no real one is there; each later piece deletes its own stand-in here.

class StandInGift : public Component, public IGiftControl {
public:
    void SetState(int) override {}
    void ToggleActivate(bool) override {}
};

class StandInFreeTeamGift : public Component, public IFreeTeamGift {
public:
    void SetState(int) override {}
    void OnPressedObjectiveReward() override {}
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
