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

// What the player did this frame. The window or a test fills it before the frame; it is cleared after.
class Input {
public:
    const std::vector<TouchEvent>& touches() const { return touches_; }
    bool backKey() const { return backKey_; }
    // The accelerometer in g: (0, -1, 0) at rest, a jolt when the player shakes.
    Vector3 acceleration() const { return acceleration_; }
    bool touching() const { return touching_; }
    Vector2 touchPosition() const { return touchPosition_; }

    void AddTouch(TouchEvent e);
    void PressBack() { backKey_ = true; }
    void SetAcceleration(Vector3 a) { acceleration_ = a; }
    // Forgets this frame's events; the accelerometer and the held touch stay.
    void EndFrame();

private:
    std::vector<TouchEvent> touches_;
    bool backKey_ = false;
    bool touching_ = false;
    Vector2 touchPosition_{};
    Vector3 acceleration_{0, -1, 0};
};
