#pragma once

#include "platform/runtime/Component.h"

class GameObject;
class StorePushControl;

// The celebration after a team was bought from the store offer: its play button makes the bought
// team the batting side; the back key closes it and keeps the player's own team.
class StorePushItem : public Component {
public:
    GameObject* Panel = nullptr;
    StorePushControl* pushControl = nullptr;

    void Show();
    void PlayButton();
    void OnBackKey() override;
    bool shown() const;

private:
    void Hide();
};
