#pragma once

#include <functional>

#include "platform/runtime/Vector2.h"
#include "platform/runtime/Vector3.h"

union SDL_Event;
class Scene;

// Turns window events into the scene's input: mouse and touch presses become touches (pixels from
// the bottom-left, y up), and the keyboard stands in for a phone: Space taps, Up swipes, S is the
// power key and a shake, Escape or Backspace is the back key; the arrows and Enter are passed on as
// keys for the screens (Up also swipes). A gamepad (SDL's controller layout): A taps and presses the
// main button, B is back, up on the pad or the left stick swipes up, the right shoulder is S, Start
// pauses, the other directions choose as the arrows do. Minimising, hiding or losing focus pauses the
// application.
class InputMapper {
public:
    // The keyboard's tap lands on the first point down the middle of the screen this does not refuse
    // (the UI can refuse its buttons); with no query, the centre.
    std::function<bool(Vector2)> isBlocked;
    // The accelerometer for the one frame of a keyboard shake, in g.
    Vector3 shake{2.5f, 2.5f, 0};
    // A keyboard swipe rises by this fraction of the screen height.
    float swipeRise = 0.25f;

    // Applies one event; false when the player asked to quit.
    bool Handle(const SDL_Event& event, Scene& scene);
    // Call before the events of each frame: finishes what the keyboard started on the frame before
    // (the release of a swipe, the end of a shake).
    void BeginFrame(Scene& scene);
    // Where the screen lies in the window: a pointer at window point p (y down) is at p * scale - offset
    // on the screen (y down), which may cover only part of the window at a density of its own.
    // windowPoints is the window's size in points, for touches given as fractions of it.
    void SetPointerMapping(Vector2 windowPoints, Vector2 scale, Vector2 offset) {
        windowPoints_ = windowPoints;
        pixelScale_ = scale;
        pointerOffset_ = offset;
    }
    bool paused() const { return minimised_ || hidden_ || !focused_; }
    // Told before the scene whenever paused() changes (for a recording of the run).
    std::function<void(bool)> onPause;
    // Nobody can see the window (minimised or hidden): the match should not go on.
    bool visible() const { return !minimised_ && !hidden_; }

    // Where the keyboard's tap lands on a screen of this size.
    Vector2 TapPoint(Vector2 screen) const;

private:
    // Sets one of the reasons to pause; the scene hears only a change of the whole.
    void SetPauseFlag(Scene& scene, bool& flag, bool value);
    // What a key or a gamepad button does.
    void Tap(Scene& scene) const;
    void SwipeUp(Scene& scene);
    void Shake(Scene& scene);
    void PadButton(Scene& scene, int button);
    void PadAxis(Scene& scene, int axis, int value);

    // Of the stick's full travel of 32767.
    static constexpr int STICK_PRESS = 20000;
    static constexpr int STICK_RELEASE = 8000;

    Vector2 pixelScale_{1, 1};
    Vector2 pointerOffset_{};
    // Zero until mapped: touches then cover the whole screen.
    Vector2 windowPoints_{};
    bool pendingSwipeUp_ = false;
    Vector2 swipeUpAt_{};
    bool pendingShakeEnd_ = false;
    bool minimised_ = false;
    bool hidden_ = false;
    bool focused_ = true;
    bool stickHeld_[4] = {};  // up, down, left, right
};
