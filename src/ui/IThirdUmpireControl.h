#pragma once

// The third-umpire display, as the GUI controller drives it.
class IThirdUmpireControl {
public:
    virtual ~IThirdUmpireControl() = default;
    // 1: pending, then OUT; 2: pending, then NOT OUT; 3: the bought review; -1: hidden.
    virtual void SetState(int n) = 0;
    // The review was paid for with coins.
    virtual void DRSCoinButton() = 0;
    // The review was paid for with a watched video.
    virtual void DRSViewAdButton() = 0;
};
