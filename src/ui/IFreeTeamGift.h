#pragma once

// The free-team gift and prize toss screen.
class IFreeTeamGift {
public:
    virtual ~IFreeTeamGift() = default;
    virtual void SetState(int n) = 0;
};
