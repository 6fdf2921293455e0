#pragma once

#include "platform/audio/AudioChannel.h"

// A volume gliding in a straight line from where it was to a target, advanced by its owner's clock.
class VolumeFade {
public:
    void Start(float from, float to, float seconds, FadeClock clock);
    void Stop() { active_ = false; }
    // Moves the fade on by this many seconds and returns the volume it has reached.
    float Advance(float seconds);

    bool active() const { return active_; }
    float target() const { return to_; }
    FadeClock clock() const { return clock_; }

private:
    float from_ = 0;
    float to_ = 0;
    float duration_ = 0;
    float elapsed_ = 0;
    FadeClock clock_ = FadeClock::Scaled;
    bool active_ = false;
};
