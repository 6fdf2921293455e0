/*
 * Feeds hand-built SDL events to an InputMapper and checks what the game then finds in the scene:
 * touches, keys, the back key, acceleration and pause calls. Mapped joins a scene, a mapper and a
 * listening component, and its Frame call plays one frame in a fixed order. Actions such as the
 * swipe need two Frame calls to complete, and keys and shakes are expected to be gone after the
 * next one. Quitting is read from the result of Handle itself.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/input/InputMapper.h"
#include "platform/runtime/Scene.h"

namespace {

// Records what the game would hear.
class Listener : public Component {
public:
    // One entry per call, in order, so comparing the whole vector catches a repeated pause as well
    // as a missing one.
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// The braces zero the whole event, so fields not set here hold no stray values. SDL marks the
// presses it generates while a key is held through the repeat field.
SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event PadButton(Uint8 button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = button;
    e.cbutton.state = SDL_PRESSED;
    return e;
}

// SDL axis values run from -32768 to 32767, and a negative value on a Y axis means up, so pushing
// the stick up is written as about -30000.
SDL_Event PadAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

struct Mapped {
    Scene scene;
    InputMapper mapper;
    Listener* listener;
    Mapped() {
        // The expected positions below follow from this size: the centre is (270, 480) and a
        // quarter of the height is 240.
        scene.SetScreenSize({540, 960});
        listener = scene.CreateObject("Listener").AddComponent<Listener>();
        scene.Begin();
    }
    // One frame: what the keyboard left from the frame before, then the events, as the window does.
    const std::vector<TouchEvent>& Frame(std::vector<SDL_Event> events = {}) {
        // Clearing comes first rather than last, so what a frame produced can still be read after
        // Frame returns. BeginFrame must follow it, or the end of a swipe begun in the frame
        // before would be wiped along with the old touches.
        scene.input().EndFrame();
        mapper.BeginFrame(scene);
        for (const SDL_Event& e : events) mapper.Handle(e, scene);
        // The result refers to the scene's own list, which the next Frame changes. Tests that need
        // it for longer copy it.
        return scene.input().touches();
    }
};

}  // namespace

TEST(InputMapper, SpaceIsATapAtTheScreenCentre) {
    Mapped m;
    const auto& touches = m.Frame({KeyDown(SDLK_SPACE)});
    // Down and Up arrive in the same frame, so a tap leaves nothing to finish: the empty frame
    // checked below shows that no second Up follows.
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchEvent::Phase::Down);
    EXPECT_EQ(touches[1].phase, TouchEvent::Phase::Up);
    EXPECT_EQ(touches[0].position, (Vector2{270, 480}));
    EXPECT_EQ(touches[1].position, (Vector2{270, 480}));
    EXPECT_TRUE(m.Frame().empty());
    EXPECT_TRUE(m.Frame({KeyDown(SDLK_SPACE, true)}).empty()) << "a held key does not tap again";
}

TEST(InputMapper, TheKeyboardTapAvoidsWhatTheUiRefuses) {
    Mapped m;
    // The refused band from 400 to 600 contains the centre height of 480, so TapPoint has to move
    // up or down to find a place, while x stays at 270.
    m.mapper.isBlocked = [](Vector2 p) { return p.y > 400 && p.y < 600; };
    const Vector2 p = m.mapper.TapPoint({540, 960});
    EXPECT_FALSE(p.y > 400 && p.y < 600);
    EXPECT_EQ(p.x, 270);
    m.mapper.isBlocked = [](Vector2) { return true; };
    EXPECT_EQ(m.mapper.TapPoint({540, 960}), (Vector2{270, 480})) << "everything refused: the centre";
}

TEST(InputMapper, UpIsASwipeAQuarterOfTheScreenUpOverTwoFrames) {
    Mapped m;
    const auto& first = m.Frame({KeyDown(SDLK_UP)});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].phase, TouchEvent::Phase::Down);
    // Taken by value before the next Frame, because first refers to a list that call rewrites.
    const Vector2 down = first[0].position;
    const auto& second = m.Frame();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].phase, TouchEvent::Phase::Up);
    // The finger lifts 0.25 * 960 = 240 pixels above where it went down. Positions grow upwards,
    // so a rise is a positive difference.
    EXPECT_FLOAT_EQ(second[0].position.y - down.y, 0.25f * 960);
    EXPECT_FLOAT_EQ(second[0].position.x, down.x);
    EXPECT_TRUE(m.Frame().empty());
}

// The six button's picture and the hints say 6; S sits under the left hand.
TEST(InputMapper, SAnd6AreThePowerKeyAndAShakeForOneFrame) {
    for (SDL_Keycode key : {SDLK_s, SDLK_6, SDLK_KP_6}) {
        SCOPED_TRACE(SDL_GetKeyName(key));
        Mapped m;
        m.Frame({KeyDown(key)});
        EXPECT_TRUE(m.scene.input().keyDown(Key::Power));
        // The shake is a strong reading on x and y lasting one frame. One frame later the reading
        // must be back at rest, (0, -1, 0).
        EXPECT_EQ(m.scene.input().acceleration(), (Vector3{2.5f, 2.5f, 0}));
        m.Frame();
        EXPECT_FALSE(m.scene.input().keyDown(Key::Power));
        EXPECT_EQ(m.scene.input().acceleration(), (Vector3{0, -1, 0}));
    }
}

TEST(InputMapper, EscapeAndBackspaceAreTheBackKey) {
    // SDL reports the back button of an Android device as SDLK_AC_BACK, so it belongs with the two
    // keyboard keys.
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
        Mapped m;
        m.Frame({KeyDown(key)});
        EXPECT_TRUE(m.scene.input().backKey()) << SDL_GetKeyName(key);
        m.Frame();
        EXPECT_FALSE(m.scene.input().backKey());
    }
}

TEST(InputMapper, ArrowsAndEnterReachTheScreensAsKeysForOneFrame) {
    const std::vector<std::pair<SDL_Keycode, Key>> keys = {
        {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}};
    for (const auto& [sym, key] : keys) {
        Mapped m;
        m.Frame({KeyDown(sym)});
        EXPECT_TRUE(m.scene.input().keyDown(key)) << SDL_GetKeyName(sym);
        for (Key other : {Key::Left, Key::Right, Key::Down, Key::Enter}) {
            // Compares the mapped keys, not the SDL ones, since Return and the keypad's Enter
            // share Key::Enter.
            if (other != key) {
                EXPECT_FALSE(m.scene.input().keyDown(other)) << SDL_GetKeyName(sym);
            }
        }
        m.Frame();
        EXPECT_FALSE(m.scene.input().keyDown(key)) << SDL_GetKeyName(sym);
    }
}

TEST(InputMapper, MouseAndFingersBecomeTouchesFromTheBottomLeft) {
    Mapped m;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 60;
    // Copies the button and the position too, so only the type differs from the press.
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    SDL_Event fromTouch = down;
    // SDL can send a mouse event made from a touch, marked with this id. The finger event already
    // stands for that touch, so of the four events below three count.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    finger.tfinger.fingerId = 1;
    const auto& touches = m.Frame({down, up, fromTouch, finger});
    ASSERT_EQ(touches.size(), 3u) << "the mouse copy of a touch is not counted twice";
    // SDL measures mouse y down from the top, so 60 becomes 960 - 60 = 900. Finger positions are
    // fractions of the window, also from the top: 0.5 * 540 = 270 and (1 - 0.25) * 960 = 720.
    EXPECT_EQ(touches[0].position, (Vector2{100, 900}));
    EXPECT_EQ(touches[1].phase, TouchEvent::Phase::Up);
    EXPECT_EQ(touches[2].position, (Vector2{270, 720}));
    EXPECT_EQ(touches[2].finger, 1);
}

TEST(InputMapper, PauseIsSentOncePerChangeWhateverTheOrderOfWindowEvents) {
    Mapped m;
    // Two reasons to pause arrive together but make one call. Restoring then removes just one of
    // them, and the game resumes when focus returns too.
    m.Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(m.listener->pauses, (std::vector<bool>{true}));
    m.Frame({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(m.listener->pauses, (std::vector<bool>{true})) << "still out of focus";
    // The second gain of focus changes nothing, so it must not add another false.
    m.Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(m.listener->pauses, (std::vector<bool>{true, false}));
}

// An unmapped window is not minimised and may keep its focus: a ball was bowled while nobody saw it.
TEST(InputMapper, HidingTheWindowPausesUntilItIsShownAgain) {
    Mapped m;
    m.Frame({WindowEvent(SDL_WINDOWEVENT_HIDDEN)});
    EXPECT_EQ(m.listener->pauses, (std::vector<bool>{true}));
    // The window becomes minimised before it is shown, so one reason to pause replaces the other
    // with no moment between them when the game could resume.
    m.Frame({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_SHOWN)});
    EXPECT_EQ(m.listener->pauses, (std::vector<bool>{true})) << "shown but still minimised";
    m.Frame({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(m.listener->pauses, (std::vector<bool>{true, false}));
}

TEST(InputMapper, ClosingTheWindowQuits) {
    Mapped m;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Handle is called directly because Frame drops its result. False asks the program to end; an
    // ordinary key press must give true.
    EXPECT_FALSE(m.mapper.Handle(quit, m.scene));
    EXPECT_FALSE(m.mapper.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE), m.scene));
    EXPECT_TRUE(m.mapper.Handle(KeyDown(SDLK_SPACE), m.scene));
}

// What a player does with a gamepad against what the same action is on a phone or the keyboard.
TEST(InputMapper, GamepadButtonsAreTheGamesActions) {
    // The cases fill these fields by position and stop at the last one that differs from its
    // default, so a new field belongs at the end. {0, true} means no touches and the back key.
    struct Seen {
        size_t touches = 0;
        bool back = false;
        bool shake = false;
        bool enter = false;
        bool up = false;
        bool pause = false;
        bool left = false;
        bool power = false;
    };
    const struct {
        const char* name;
        std::vector<SDL_Event> events;
        Seen seen;
    } cases[] = {
        {"A: a tap and the main button", {PadButton(SDL_CONTROLLER_BUTTON_A)}, {2, false, false, true}},
        {"B: back", {PadButton(SDL_CONTROLLER_BUTTON_B)}, {0, true}},
        {"pad up: a swipe up", {PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP)}, {1, false, false, false, true}},
        {"stick up: a swipe up",
         {PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -30000)},
         {1, false, false, false, true}},
        {"right shoulder: the power key and a shake",
         {PadButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)},
         {0, false, true, false, false, false, false, true}},
        {"Start: pause", {PadButton(SDL_CONTROLLER_BUTTON_START)}, {0, false, false, false, false, true}},
        {"stick left: left",
         {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000)},
         {0, false, false, false, false, false, true}},
        {"a small nudge of the stick: nothing", {PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -9000)}, {}},
        {"X: nothing", {PadButton(SDL_CONTROLLER_BUTTON_X)}, {}},
    };
    for (const auto& c : cases) {
        // A new world per case keeps a held stick or an unfinished swipe from leaking into the
        // next one.
        Mapped m;
        // Copied, because the swipe check below calls Frame again and still needs the first
        // position.
        const std::vector<TouchEvent> touches = m.Frame(c.events);
        const Input& in = m.scene.input();
        EXPECT_EQ(touches.size(), c.seen.touches) << c.name;
        EXPECT_EQ(in.backKey(), c.seen.back) << c.name;
        // A shake reads 2.5 on x and rest reads 0, so 1 separates them clearly.
        EXPECT_EQ(in.acceleration().x > 1.0f, c.seen.shake) << c.name;
        EXPECT_EQ(in.keyDown(Key::Enter), c.seen.enter) << c.name;
        EXPECT_EQ(in.keyDown(Key::Up), c.seen.up) << c.name;
        EXPECT_EQ(in.keyDown(Key::Pause), c.seen.pause) << c.name;
        EXPECT_EQ(in.keyDown(Key::Left), c.seen.left) << c.name;
        EXPECT_EQ(in.keyDown(Key::Power), c.seen.power) << c.name;
        // A swipe shows one touch in its first frame, the Down. The Up comes a frame later and
        // must be higher.
        if (c.seen.up) {
            const std::vector<TouchEvent> next = m.Frame();
            ASSERT_EQ(next.size(), 1u) << c.name;
            EXPECT_GT(next[0].position.y, touches[0].position.y) << c.name << ": the swipe rises";
        }
    }
}

// One push of the stick is one dive, however many motion events it sends on the way.
TEST(InputMapper, TheStickPressesOncePerPush) {
    Mapped m;
    m.Frame({PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -21000), PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -32000)});
    EXPECT_TRUE(m.scene.input().keyDown(Key::Up));
    // An empty frame clears the first press, so the check after the next one can only see a new
    // press.
    m.Frame();
    m.Frame({PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -25000), PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -12000)});
    EXPECT_FALSE(m.scene.input().keyDown(Key::Up)) << "still pushed: no second press";
    // Easing back to -2000 lets go of the stick, which makes the following push to -30000 count
    // again, even within the same frame.
    m.Frame({PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -2000), PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -30000)});
    EXPECT_TRUE(m.scene.input().keyDown(Key::Up)) << "back to the middle and pushed again";
}
