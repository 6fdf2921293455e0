/*
 * Translates SDL's mouse, finger, keyboard, gamepad and window events into touches, keys and pause
 * notices on the scene. Keys and pad buttons that stand for a gesture are played as made-up
 * touches of finger 0, placed by TapPoint where no button is hit. A swipe and a shake last longer
 * than one event: they leave a pending flag, and BeginFrame finishes them on its next call. It
 * therefore has to run once a frame, before that frame's events go to Handle. Stick movement is
 * first reduced to pad buttons, so both follow one path.
 */
#include "platform/input/InputMapper.h"

#include <cstdlib>

#include <SDL.h>

#include "platform/runtime/Scene.h"

namespace {

// Steps down the middle of the screen when the centre lies on a button, as fractions of its height.
constexpr float TAP_CANDIDATES[] = {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f};
// The accelerometer of a phone lying still.
constexpr Vector3 AT_REST{0, -1, 0};

void Touch(Scene& scene, TouchEvent::Phase phase, Vector2 at, int finger) {
    TouchEvent e;
    e.phase = phase;
    e.position = at;
    e.finger = finger;
    scene.input().AddTouch(e);
}

}  // namespace

// Tries the centre first, then points ever further from it, below and above in turn. On a screen
// 1000 high that is 500, 400, 600, 300 and so on. If all are blocked the centre is used anyway, so
// a tap is never lost.
Vector2 InputMapper::TapPoint(Vector2 screen) const {
    for (float fy : TAP_CANDIDATES) {
        const Vector2 p{screen.x * 0.5f, screen.y * fy};
        if (!isBlocked || !isBlocked(p)) return p;
    }
    return {screen.x * 0.5f, screen.y * 0.5f};
}

// Each flag is cleared as its ending is sent, so one gesture ends once. Called after the events
// instead, it would end a swipe or shake in the frame that began it.
void InputMapper::BeginFrame(Scene& scene) {
    if (pendingSwipeUp_) {
        pendingSwipeUp_ = false;
        Touch(scene, TouchEvent::Phase::Up, swipeUpAt_, 0);
    }
    if (pendingShakeEnd_) {
        pendingShakeEnd_ = false;
        scene.input().SetAcceleration(AT_REST);
    }
}

void InputMapper::Tap(Scene& scene) const {
    const Vector2 p = TapPoint(scene.screenSize());
    Touch(scene, TouchEvent::Phase::Down, p, 0);
    Touch(scene, TouchEvent::Phase::Up, p, 0);
}

// Only the press is sent now. The lifting point is fixed here too, from the same screen size: with
// a height of 1000, a start at 500 and a swipeRise of 0.2 it is 700, higher up since y grows
// upwards.
void InputMapper::SwipeUp(Scene& scene) {
    const Vector2 p = TapPoint(scene.screenSize());
    Touch(scene, TouchEvent::Phase::Down, p, 0);
    pendingSwipeUp_ = true;
    swipeUpAt_ = {p.x, p.y + scene.screenSize().y * swipeRise};
}

void InputMapper::Shake(Scene& scene) {
    // The power key presses the game's own button for it; the jolt is for a game that listens to the
    // accelerometer instead (a phone's shake gesture, where the player has switched it on).
    scene.input().PressKey(Key::Power);
    scene.input().SetAcceleration(shake);
    pendingShakeEnd_ = true;
}

// Also the end of the path for stick pushes from PadAxis. Up sends both a key and a swipe, so it
// serves a screen that listens for keys and one that listens for touches.
void InputMapper::PadButton(Scene& scene, int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            // A tap on the field and the main button of a screen, as Space and Enter are.
            Tap(scene);
            scene.input().PressKey(Key::Enter);
            break;
        case SDL_CONTROLLER_BUTTON_B:
            scene.input().PressBack();
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            scene.input().PressKey(Key::Up);
            SwipeUp(scene);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            scene.input().PressKey(Key::Down);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            scene.input().PressKey(Key::Left);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            scene.input().PressKey(Key::Right);
            break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            Shake(scene);
            break;
        case SDL_CONTROLLER_BUTTON_START:
            scene.input().PressKey(Key::Pause);
            break;
        default:
            break;
    }
}

// As an example, with STICK_PRESS at 20000 and STICK_RELEASE at 8000, the readings 21000, 15000,
// 22000, 5000, 21000 make two presses: 15000 is not low enough to let go, 5000 is. Each direction
// has its own held flag, numbered up, down, left, right.
void InputMapper::PadAxis(Scene& scene, int axis, int value) {
    // The left stick acts as the pad once pushed well over, and again only after it has come back
    // near the middle, so that one push is one press.
    const auto push = [&](int index, bool over, int button) {
        bool& held = stickHeld_[index];
        if (over && !held) PadButton(scene, button);
        if (over) held = true;
        if (std::abs(value) < STICK_RELEASE) held = false;
    };
    // SDL's vertical axis is negative when the stick is pushed up.
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        push(0, value < -STICK_PRESS, SDL_CONTROLLER_BUTTON_DPAD_UP);
        push(1, value > STICK_PRESS, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        push(2, value < -STICK_PRESS, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        push(3, value > STICK_PRESS, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    }
}

// The flag must be one that paused() reads. Comparing its answer before and after means that
// several window events for one cause, such as minimising and losing focus, give a single notice.
// onPause hears of the change before the scene does.
void InputMapper::SetPauseFlag(Scene& scene, bool& flag, bool value) {
    const bool was = paused();
    flag = value;
    if (paused() == was) return;
    if (onPause) onPause(paused());
    scene.SendApplicationPause(paused());
}

// Returns false when the game should end, on a quit or a closed window, and true for everything
// else, events it does not know included.
bool InputMapper::Handle(const SDL_Event& event, Scene& scene) {
    const Vector2 screen = scene.screenSize();
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touch screens also send mouse events; the finger events already carried them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // Window points are scaled to pixels, shifted by the offset, then flipped, since SDL
            // counts y from the top. A y of 100 with scale 2, offset 40 and a screen 1000 high
            // gives 1000 - (200 - 40) = 840.
            const Vector2 at{
                static_cast<float>(event.button.x) * pixelScale_.x - pointerOffset_.x,
                screen.y - (static_cast<float>(event.button.y) * pixelScale_.y - pointerOffset_.y)};
            Touch(scene, event.type == SDL_MOUSEBUTTONDOWN ? TouchEvent::Phase::Down : TouchEvent::Phase::Up,
                  at, 0);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            // Finger positions come as fractions of the window. With its size known they become
            // window points and take the same steps as the mouse: 0.25 of 400 points is 100.
            // Without it they are taken as fractions of the screen, with no scale or offset.
            const Vector2 at =
                windowPoints_.x > 0 && windowPoints_.y > 0
                    ? Vector2{event.tfinger.x * windowPoints_.x * pixelScale_.x - pointerOffset_.x,
                              screen.y -
                                  (event.tfinger.y * windowPoints_.y * pixelScale_.y - pointerOffset_.y)}
                    : Vector2{event.tfinger.x * screen.x, (1.0f - event.tfinger.y) * screen.y};
            // SDL's finger id is 64 bits wide; its low 8 bits are kept, so 257 becomes 1.
            Touch(scene, event.type == SDL_FINGERDOWN ? TouchEvent::Phase::Down : TouchEvent::Phase::Up, at,
                  static_cast<int>(event.tfinger.fingerId & 0xff));
            break;
        }
        case SDL_KEYDOWN: {
            // A key held down counts as one press, so its automatic repeats are dropped.
            if (event.key.repeat != 0) break;
            switch (event.key.keysym.sym) {
                case SDLK_SPACE:
                    // A tap on the field and the main button of a screen, as the pad's A is.
                    Tap(scene);
                    scene.input().PressKey(Key::Enter);
                    break;
                case SDLK_UP:
                    scene.input().PressKey(Key::Up);
                    SwipeUp(scene);
                    break;
                case SDLK_LEFT:
                    scene.input().PressKey(Key::Left);
                    break;
                case SDLK_RIGHT:
                    scene.input().PressKey(Key::Right);
                    break;
                case SDLK_DOWN:
                    scene.input().PressKey(Key::Down);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    scene.input().PressKey(Key::Enter);
                    break;
                case SDLK_s:
                case SDLK_6:
                case SDLK_KP_6:
                    Shake(scene);
                    break;
                case SDLK_F12:
                    scene.input().PressKey(Key::Picture);
                    break;
                case SDLK_F10:
                    scene.input().PressKey(Key::Clip);
                    break;
                case SDLK_ESCAPE:
                case SDLK_BACKSPACE:
                case SDLK_AC_BACK:
                    scene.input().PressBack();
                    break;
                default:
                    break;
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            PadButton(scene, event.cbutton.button);
            break;
        case SDL_CONTROLLERAXISMOTION:
            PadAxis(scene, event.caxis.axis, event.caxis.value);
            break;
        case SDL_WINDOWEVENT:
            // Minimised, hidden and focus each have a flag of their own, so that undoing one does
            // not resume a game another still holds.
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPauseFlag(scene, minimised_, true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    SetPauseFlag(scene, minimised_, false);
                    break;
                // Unmapped (another workspace, a window manager's hide): nobody can see the match.
                case SDL_WINDOWEVENT_HIDDEN:
                    SetPauseFlag(scene, hidden_, true);
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    SetPauseFlag(scene, hidden_, false);
                    break;
                // This flag runs the other way from its neighbours: false is the state after the
                // loss.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetPauseFlag(scene, focused_, false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetPauseFlag(scene, focused_, true);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    return false;
                default:
                    break;
            }
            break;
        // Going to the background on a phone shares the flag of a minimised window.
        case SDL_APP_WILLENTERBACKGROUND:
            SetPauseFlag(scene, minimised_, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPauseFlag(scene, minimised_, false);
            break;
        default:
            break;
    }
    return true;
}
