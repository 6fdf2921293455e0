#pragma once

#include "core/Prefs.h"
#include "platform/runtime/Component.h"

class GameObject;

// The yes/no question whether the player wants a notification when new objectives arrive.
class AskNotification : public Component {
public:
    GameObject* askingObject = nullptr;

    void Awake() override;
    void YesButton();
    void NoButton();

private:
    Prefs prefs_;
};
