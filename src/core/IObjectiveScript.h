#pragma once

#include <string>
#include <vector>

// The objective catalogue and the current set, as the match flow, the HUD and the screens see it.
class IObjectiveScript {
public:
    virtual ~IObjectiveScript() = default;
    // Starts the daily objective timer (the first game outside the tutorial).
    virtual void StartTimer_Objective() = 0;
    // The completion check before a ball: the texts of the objectives completed since the last
    // check, one element per slot (empty texts for the others), marking them complete.
    virtual std::vector<std::string> CompleteFirstObjective() = 0;
    // Hands out the current level's reward; only when all three objectives are complete and the
    // reward was not yet given.
    virtual void ObjectiveReward() = 0;
    // True when all three objectives are complete and the reward was not yet given.
    virtual bool RewardDue() const = 0;
};
