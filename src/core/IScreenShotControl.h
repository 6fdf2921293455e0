#pragma once

// The share-your-score screen.
class IScreenShotControl {
public:
    virtual ~IScreenShotControl() = default;
    virtual void SetState(int n) = 0;
};
