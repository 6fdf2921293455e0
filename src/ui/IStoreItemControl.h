#pragma once

// The store offer screen.
class IStoreItemControl {
public:
    virtual ~IStoreItemControl() = default;
    virtual void SetState(int n) = 0;
};
