#pragma once

// The in-match display (the object tagged "HudObject").
class IHUDControl {
public:
    virtual ~IHUDControl() = default;

    // A new over: its target, the runs so far, its balls and the balls bowled.
    virtual void SetHUDVariables(int totalRuns, int currRuns, int totalBall, int currBalls) = 0;
    virtual void StoreHighscore(int newHighscore) = 0;
    virtual void UpdateBalls(int b) = 0;
    // curr is the overall score, r the runs of this over.
    virtual void UpdateScore(int curr, int r) = 0;
    // Extra seconds the bowler waits for the banner.
    virtual float ExtraTime() const = 0;
    // The plate with the runs required and the balls left, before each ball.
    virtual void ShowUPText() = 0;
    virtual void ToggleSixButton(bool em) = 0;
    virtual void ToggleDiveButton(bool em) = 0;
    virtual void TogglePanel(bool em) = 0;
    virtual void ToggleHUD(bool em) = 0;
    // Hides the bottom panel (em true) or leaves it.
    virtual void ToggleHudOn(bool em) = 0;
    virtual void ShowTutorial(int n) = 0;
    // The bottom panel may slide in again.
    virtual void ActiveIt() = 0;
};
