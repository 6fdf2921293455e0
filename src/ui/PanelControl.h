/*
 * Declares a component that shows or hides one overlay object through the IPanelControl interface.
 */
#pragma once

#include "platform/runtime/Component.h"
#include "ui/IPanelControl.h"

class GameObject;

// The overlay behind pop-up screens.
class PanelControl : public Component, public IPanelControl {
public:
    GameObject* overlay = nullptr;

    void ShowPanel(bool em) override;
};
