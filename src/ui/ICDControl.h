#pragma once

// The coin and dive counter bar.
class ICDControl {
public:
    virtual ~ICDControl() = default;
    // 0 or below hides it; 1 slides it in from the left, 2 from the right.
    virtual void SetState(int n) = 0;
};
