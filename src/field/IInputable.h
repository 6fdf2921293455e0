#pragma once

// A batsman's input: which gestures are taken at the moment.
class IInputable {
public:
    virtual ~IInputable() = default;

    // Touch at all, and within it taps (runs) and swipes (dives).
    virtual void ToggleTouch(bool em, bool tap, bool swipe) = 0;
};
