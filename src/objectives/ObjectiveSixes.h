#pragma once

#include <string>

#include "objectives/ObjectiveRewardScreen.h"

class UIText;

// The six-meter upgrade's reward screen: its line tells how many perfect runs a power shot needs now
// and how many it needed before. The first time ever it also asks, after a moment, whether the
// player wants to hear when new objectives arrive.
class ObjectiveSixes : public ObjectiveRewardScreen {
public:
    static constexpr float QUESTION_DELAY = 3.0f;
    GameObject* NotificationObject = nullptr;
    UIText* line = nullptr;
    // The line's words, "{n}" standing for the perfect runs now needed: for more than one, for
    // exactly one, and the second line ("{was}": the number before) when the upgrade lowered it.
    std::string lineText;
    std::string lineTextOne;
    std::string wasText;
    // Set by the reward before the screen opens.
    int thresholdBefore = 0;

    void OnRewarButtonPressed() override;
    // The line for a threshold that went from `before` to `now`.
    std::string Line(int before, int now) const;
};
