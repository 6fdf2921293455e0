#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "ui/ICreditPanelControl.h"

class GameObject;

// The credits panel, opened from the settings, with a back button for each way it was reached.
class CreditPanelControl : public Component, public ICreditPanelControl {
public:
    GameObject* panel = nullptr;
    GameObject* Start_BackButton = nullptr;
    GameObject* Over_BackButton = nullptr;
    // The maker's page on the social network.
    std::string socialPage;

    void ShowPanel(bool em) override;
    // Opens the maker's social page in the browser.
    void OpenTwitter();

    bool shown() const;
};
