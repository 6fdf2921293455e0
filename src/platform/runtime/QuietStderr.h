#pragma once

// Libraries write their own errors on the terminal while they look for a device (ALSA prints eight
// lines when there is no sound card, Wayland one when there is no display): for as long as this
// lives, stderr goes nowhere. The caller then says once, in the game's own words, what it found.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};
