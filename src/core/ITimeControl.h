#pragma once

// The speed of play for the game's win streak.
class ITimeControl {
public:
    virtual ~ITimeControl() = default;

    virtual float NewTimeScale() const = 0;
};
