/*
 * Abstract interface through which match code reports runs, wins and dot balls without knowing who
 * keeps the counts; ResetPerGameData takes no amount, and the virtual destructor allows deletion
 * through this type.
 */
#pragma once

// The objective counters the match feeds; each call adds its amount.
class ISaveObjectiveData {
public:
    virtual ~ISaveObjectiveData() = default;

    virtual void ResetPerGameData() = 0;
    virtual void UpdateRuns(int n) = 0;
    virtual void UpdatePerfectRuns(int n) = 0;
    virtual void UpdateWinMatches(int n) = 0;
    virtual void UpdateOverthrowRuns(int n) = 0;
    virtual void UpdateFourRuns(int n) = 0;
    virtual void UpdateRighthandRuns(int n) = 0;
    virtual void UpdateLefthandRuns(int n) = 0;
    virtual void UpdateWinMatchesWithoutSlowRuns(int n) = 0;
    virtual void UpdateDotBalls(int n) = 0;
};
