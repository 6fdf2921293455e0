#pragma once

// The timed gift screen.
class IGiftControl {
public:
    virtual ~IGiftControl() = default;
    virtual void SetState(int n) = 0;
    virtual void ToggleActivate(bool em) = 0;
};
