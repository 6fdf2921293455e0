#pragma once

#include "core/IAndroidBackButton.h"
#include "platform/runtime/Component.h"

class DRSControl;
class GameObject;
class GST;
class IAndroidBackButtonGUI;
class ISoundControl;

// The back key's one handler. Every screen writes the state when it is shown; the key runs the
// action of the screen that is up and moves to the state of the screen below it.
class AndroidBackButton : public Component, public IAndroidBackButton {
public:
    static AndroidBackButton* instance;

    // The share-your-score screen and the review offer panel, set by the scene.
    GameObject* SharePanel = nullptr;
    DRSControl* DRS = nullptr;
    IAndroidBackButtonGUI* gui = nullptr;
    int currentState = MAIN_MENU;

    void Awake() override;
    void OnDestroy() override;
    void OnBackKey() override;

    int GetCurrentState() const override { return currentState; }
    void SetCurrentState(int state) override { currentState = state; }
    int CurrentState() const { return currentState; }
    // Runs the back action of state curr (and moves to its next state).
    void SwitchState(int curr);

private:
    void VolumeNormal() const;
    void FindCollaborators();

    GST* gst_ = nullptr;
    ISoundControl* sound_ = nullptr;
};
