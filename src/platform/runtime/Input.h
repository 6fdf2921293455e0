#pragma once

#include <vector>

#include "platform/runtime/Vector2.h"
#include "platform/runtime/Vector3.h"

// A touch (or mouse press) in screen pixels from the bottom-left corner, y up.
struct TouchEvent {
    enum class Phase { Down, Up };
    Phase phase = Phase::Down;
    Vector2 position{};
    int finger = 0;
};

// The keys a screen answers besides the back key: the arrows to choose, Enter for its main button,
// Pause for the match's pause (a gamepad's Start), Power for the match's power shot (the six button).
enum class Key { Left, Right, Up, Down, Enter, Pause, Power, Picture, Clip };

// What the player did this frame. The window or a test fills it before the frame; it is cleared after.
class Input {
public:
    const std::vector<TouchEvent>& touches() const { return touches_; }
    bool backKey() const { return backKey_; }
    // The key went down this frame.
    bool keyDown(Key k) const { return (keys_ & Bit(k)) != 0; }
    // The accelerometer in g: (0, -1, 0) at rest, a jolt when the player shakes.
    Vector3 acceleration() const { return acceleration_; }
    bool touching() const { return touching_; }
    Vector2 touchPosition() const { return touchPosition_; }

    void AddTouch(TouchEvent e);
    void PressBack() { backKey_ = true; }
    void PressKey(Key k) { keys_ |= Bit(k); }
    // The held touch moved (a drag): the window reports it between a touch's down and up.
    void MoveTouch(Vector2 position) {
        if (touching_) touchPosition_ = position;
    }
    void SetAcceleration(Vector3 a) { acceleration_ = a; }
    // Arrives with the next frame, as if it came from the device before it: for a player inside the
    // game (the built-in player) that decides after this frame's input has been read.
    void QueueTouch(TouchEvent e) { queuedTouches_.push_back(e); }
    void QueueBack() { queuedBack_ = true; }
    void QueueKey(Key k) { queuedKeys_ |= Bit(k); }
    void QueueAcceleration(Vector3 a) {
        queuedAcceleration_ = a;
        hasQueuedAcceleration_ = true;
    }
    // Forgets this frame's events and brings in the queued ones; the accelerometer and the held
    // touch stay.
    void EndFrame();

private:
    static unsigned Bit(Key k) { return 1u << static_cast<unsigned>(k); }

    std::vector<TouchEvent> touches_;
    bool backKey_ = false;
    bool touching_ = false;
    Vector2 touchPosition_{};
    Vector3 acceleration_{0, -1, 0};
    std::vector<TouchEvent> queuedTouches_;
    Vector3 queuedAcceleration_{};
    bool hasQueuedAcceleration_ = false;
    bool queuedBack_ = false;
    unsigned keys_ = 0;
    unsigned queuedKeys_ = 0;
};
