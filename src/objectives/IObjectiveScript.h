#pragma once

#include <string>
#include <vector>

// The objective catalogue, as the match flow sees it.
class IObjectiveScript {
public:
    virtual ~IObjectiveScript() = default;
    // Starts the daily objective timer (the first game outside the tutorial).
    virtual void StartTimer_Objective() = 0;
    // The lines of the current objectives for the banner before a ball (up to three).
    virtual std::vector<std::string> CompleteFirstObjective() const = 0;
};
