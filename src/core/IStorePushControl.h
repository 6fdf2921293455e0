#pragma once

// The store offer after a lost game, as the game-over screen and the back key see it.
class IStorePushControl {
public:
    virtual ~IStorePushControl() = default;
    // The team of a trial offered or running; 0 when none.
    virtual int TeamNumber() const = 0;
    // Puts the offer on screen: the buy step after a trial, else a new trial.
    virtual void ShowOffer() = 0;
    // The close button and the back key in the offer's state.
    virtual void Closebutton() = 0;
    virtual bool IsShowing() const = 0;
};
