#pragma once

#include "platform/runtime/Component.h"
#include "ui/IScrollControl.h"

class GameObject;
class IAndroidBackButton;

// The store's scrolling panel: while it is up it hides the main-menu elements it covers.
class ScrollPanelControl : public Component, public IScrollControl {
public:
    // The store panel itself, and the backdrop that goes with it.
    GameObject* storePanel = nullptr;
    GameObject* Panel = nullptr;
    GameObject* TapButton = nullptr;
    GameObject* SettingButton = nullptr;
    GameObject* ObjectiveButton = nullptr;
    GameObject* Ticker = nullptr;

    void ToggleActivate(bool em) override;
    void Deactive_SettingButton() override;
    void OffSettingButton();
    void DeactiveYourself() override;

private:
    IAndroidBackButton* back_ = nullptr;
};
