#pragma once

#include <string>

#include "objectives/ObjectiveRewardScreen.h"

class UIText;

// The overthrow upgrade's reward screen; its line tells the new chance.
class ObjectiveOverthrow : public ObjectiveRewardScreen {
public:
    // The line, with "{n}" standing for the overthrow chance in percent now in force.
    UIText* line = nullptr;
    std::string lineText;

    void OnRewarButtonPressed() override;
};
