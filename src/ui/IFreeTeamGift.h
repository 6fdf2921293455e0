#pragma once

// The free-team gift and prize toss screen.
class IFreeTeamGift {
public:
    virtual ~IFreeTeamGift() = default;
    virtual void SetState(int n) = 0;
    // The new-team reward of a completed objective level: spins and lands on a team, given free when
    // not yet owned ("BAD LUCK !!" otherwise). The screen's own back button leaves it.
    virtual void OnPressedObjectiveReward() = 0;
};
