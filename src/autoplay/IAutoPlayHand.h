#pragma once

// Another hand of the built-in player, working the screens of one piece of the game (the panels, the
// store ...). While any hand is busy the screen player leaves the screens to it.
class IAutoPlayHand {
public:
    virtual ~IAutoPlayHand() = default;
    virtual bool Busy() const = 0;
};
