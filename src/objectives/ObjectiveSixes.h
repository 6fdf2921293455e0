#pragma once

#include "objectives/ObjectiveRewardScreen.h"

// The six-meter upgrade's reward screen. The first time ever it also asks, after a moment, whether
// the player wants to hear when new objectives arrive.
class ObjectiveSixes : public ObjectiveRewardScreen {
public:
    static constexpr float QUESTION_DELAY = 3.0f;
    GameObject* NotificationObject = nullptr;

    void OnRewarButtonPressed() override;
};
