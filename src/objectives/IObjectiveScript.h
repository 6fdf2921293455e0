#pragma once

// The objective catalogue, as the match flow sees it.
class IObjectiveScript {
public:
    virtual ~IObjectiveScript() = default;
    // Starts the daily objective timer (the first game outside the tutorial).
    virtual void StartTimer_Objective() = 0;
};
