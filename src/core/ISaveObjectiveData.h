#pragma once

// The objective counters the match feeds; each call adds its amount to the counters it names, stores
// them and refreshes the three objectives' progress.
class ISaveObjectiveData {
public:
    virtual ~ISaveObjectiveData() = default;

    // The per-game counters back to 0 (scene start and every game start).
    virtual void ResetPerGameData() = 0;
    // Every counter back to 0 (a new objective set).
    virtual void ResetAllGameData() = 0;
    // Runs credited to the batting side (also counts towards beating the high score).
    virtual void UpdateRuns(int n) = 0;
    virtual void UpdateSixes(int n) = 0;
    // A six while the striker's side is 1 / any other side.
    virtual void UpdateRighthandBatsmenSix(int n) = 0;
    virtual void UpdateLefthandBatsmenSix(int n) = 0;
    virtual void UpdatePerfectRuns(int n) = 0;
    virtual void UpdateWinMatches(int n) = 0;
    virtual void UpdateOverthrowRuns(int n) = 0;
    // A ball on which four runs were run.
    virtual void UpdateFourRuns(int n) = 0;
    virtual void UpdateRighthandRuns(int n) = 0;
    virtual void UpdateLefthandRuns(int n) = 0;
    virtual void UpdateWinMatchesWithoutSlowRuns(int n) = 0;
    virtual void UpdateDotBalls(int n) = 0;
    virtual void UpdateTakeShortRuns(int n) = 0;
};
