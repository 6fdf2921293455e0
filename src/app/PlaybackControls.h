#pragma once

// What the player asks of a kept run played back in the window: pause, a speed of 1x, 2x or 4x, and
// back to the game. Knows nothing of keys: the loop that plays the run maps them.
class PlaybackControls {
public:
    enum class Ask { TogglePause, Speed1, Speed2, Speed4, CycleSpeed, Back };

    void Apply(Ask ask);
    // Frames of the run to play this window frame: 0 while paused or done, else the speed.
    int StepsThisFrame() const;
    // The run reached its end: it stays on its last frame until back is asked.
    void Ended() { ended_ = true; }

    bool paused() const { return paused_; }
    int speed() const { return speed_; }
    bool back() const { return back_; }
    bool ended() const { return ended_; }

private:
    int speed_ = 1;
    bool paused_ = false;
    bool back_ = false;
    bool ended_ = false;
};
