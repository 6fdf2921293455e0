#pragma once

// The bowling controller, as the over planning sees it (the object tagged "Bowler").
class IBowl {
public:
    virtual ~IBowl() = default;
    // Bowls the next ball planned at `runs` runs; false while a delivery is still in play.
    virtual bool bowl(float runs, float leeway) = 0;
    // Ends the ball for the batsmen (r true after a dismissal) and lets the next delivery start.
    virtual void resetBatsmen(bool r) = 0;
    // The runs of the ball in play come from an overthrow.
    virtual bool checkOverThrow() const = 0;
    // The planned runs of the ball in play.
    virtual int GetCurrentRuns() const = 0;
};
