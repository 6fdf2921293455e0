#pragma once

#include "platform/runtime/Component.h"
#include "ui/ISlidePanelControl.h"

class GameObject;
class IAndroidBackButton;

// The block of the game-over menu and the main buttons, shown and hidden together.
class SlidePanelControl : public Component, public ISlidePanelControl {
public:
    GameObject* panel = nullptr;
    GameObject* gameOverMenu = nullptr;
    GameObject* mainButtons = nullptr;

    void ToggleActive(bool em) override;
    bool shown() const;

private:
    IAndroidBackButton* back_ = nullptr;
};
