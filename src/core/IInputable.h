#pragma once

// A batsman's input: which gestures are taken at the moment.
class IInputable {
public:
    virtual ~IInputable() = default;

    // Touch at all, and within it taps (runs) and swipes (dives).
    virtual void ToggleTouch(bool em, bool tap, bool swipe) = 0;
    // Whether a shake gives the power shot, and whether swipes are taken at all, for the whole game.
    virtual void ToggleGlobalShake(bool em) = 0;
    virtual void ToggleGlobalSwipe(bool em) = 0;
};
