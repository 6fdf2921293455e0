#pragma once

#include <vector>

#include "core/Prefs.h"
#include "platform/runtime/Component.h"

class GameObject;
class IAndroidBackButton;

// What the six-meter and overthrow reward screens share: up over the menu with the celebration
// particles and the Victory sound, the menu's buttons, counters and ticker out of the way until the
// back button (or the back key, or Enter) takes the player back.
class ObjectiveRewardScreen : public Component {
public:
    // The screen itself and its panel.
    GameObject* screen = nullptr;
    GameObject* panel = nullptr;
    GameObject* backButton = nullptr;
    // The menu's tap, settings, store, leaderboard and objective buttons, the counter bar and the
    // ticker.
    std::vector<GameObject*> menuObjects;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnBackKey() override;

    virtual void OnRewarButtonPressed();
    void ObjectiveBackButton();
    void ToggleObjects(bool em);
    bool isOpen() const;

protected:
    void Celebrate();
    Prefs prefs_;

private:
    IAndroidBackButton* back_ = nullptr;
    bool giveBackKey_ = false;
};
