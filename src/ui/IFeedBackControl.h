#pragma once

// The rate prompt.
class IFeedBackControl {
public:
    virtual ~IFeedBackControl() = default;
    virtual void SetState(int n) = 0;
    // The player's answer: yes (true) or no.
    virtual void Set(bool em) = 0;
};
