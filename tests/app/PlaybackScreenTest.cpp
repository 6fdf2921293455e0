#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "ShellRun.h"
#include "TestTemp.h"
#include "app/PlaybackScreen.h"
#include "core/GST.h"
#include "platform/art/Picture.h"
#include "platform/render/Window.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "ui/KeyChoice.h"

namespace {

// The events a player's touch, mouse, keyboard and pad give the window, as SDL delivers them.
struct Player {
    Window& window;
    Vector2 screen;

    // A point of the screen (pixels from the bottom-left), or the middle of an element.
    static Vector2 At(const Component* c) { return c->gameObject().GetComponent<UIRect>()->ScreenPosition(); }
    void Touch(Vector2 p) const {
        SDL_Event e{};
        e.type = SDL_FINGERDOWN;
        e.tfinger.touchId = 1;
        e.tfinger.x = p.x / screen.x;
        e.tfinger.y = 1.0f - p.y / screen.y;
        e.tfinger.windowID = SDL_GetWindowID(window.sdlWindow());
        SDL_PushEvent(&e);
        e.type = SDL_FINGERUP;
        SDL_PushEvent(&e);
    }
    void Click(Vector2 p, Uint8 button = SDL_BUTTON_LEFT) const {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = SDL_GetWindowID(window.sdlWindow());
        e.button.button = button;
        e.button.state = SDL_PRESSED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(screen.y - p.y);
        SDL_PushEvent(&e);
        e.type = SDL_MOUSEBUTTONUP;
        e.button.state = SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    void Key(SDL_Keycode key) const {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window.sdlWindow());
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    void Pad(SDL_GameControllerButton button) const {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = static_cast<Uint8>(button);
        e.cbutton.state = SDL_PRESSED;
        SDL_PushEvent(&e);
    }
};

// A run of three overs recorded into a new folder dir.
std::string RecordedRun(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string run = (dir / "run.rec").string();
    const ShellRun made = RunGameBinary(
        "--headless --autoplay --overs 3 --seed 7 --clock 2026-12-22T15:00:00 "
        "--data-dir " +
        (dir / "save").string() + " --record " + run + " 2>&1");
    EXPECT_EQ(made.exitCode, 0) << made.out;
    return run;
}

// The game's window, not paced by the display (the tests step it as fast as it draws).
bool OpenWindow(Window& window) {
    Window::Options shape;
    shape.vsync = false;
    return window.Open(shape, nullptr);
}

}  // namespace

// A kept run played in the game's own window: it starts at the first game (its launch and title card
// passed unseen), and the bar's pause, speed and back buttons answer a touch, the mouse, the keys and a
// pad, saying on screen how it plays; the window is the same one before, during and after.
TEST(PlaybackScreen, TheBarAnswersTouchMouseKeysAndPadInTheGamesOwnWindow) {
    if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr)
        GTEST_SKIP() << "no display (run under Xvfb to include this test)";
    const std::filesystem::path dir = TestTempPath("zintara-playbackscreen");
    const std::string run = RecordedRun(dir);
    Window window;
    if (!OpenWindow(window)) GTEST_SKIP() << "no window can be opened here";
    SDL_Window* const sdlWindow = window.sdlWindow();
    SDL_Renderer* const renderer = window.sdl();
    const Uint32 id = SDL_GetWindowID(sdlWindow);
    {
        PlaybackScreen screen(window);
        ASSERT_EQ(screen.Open(run), "");
        EXPECT_GT(screen.skipped(), 60) << "the launch and the title card pass unseen";
        const GST* gst = screen.player().scene().FindComponent<GST>();
        ASSERT_NE(gst, nullptr);
        EXPECT_EQ(gst->CurrentState(), GST::GAME_LEVEL) << "it starts where the first game does";
        EXPECT_EQ(screen.player().window(), &window);
        const PlaybackBar& bar = screen.bar();
        const Player player{window, screen.barScene().screenSize()};
        const auto played = [&](int frames) {
            const long long from = screen.player().frame();
            for (int i = 0; i < frames; ++i) EXPECT_TRUE(screen.Frame());
            return screen.player().frame() - from;
        };
        const auto state = [&] { return bar.state->text; };

        EXPECT_EQ(played(2), 2) << "1x at first";
        EXPECT_EQ(state(), "REPLAY 1x");
        player.Touch(Player::At(bar.speeds[2]));
        EXPECT_EQ(played(1), 4) << "a touch on 4x";
        EXPECT_EQ(screen.controls().speed(), 4);
        EXPECT_EQ(state(), "REPLAY 4x");
        EXPECT_EQ(bar.speedFaces[2]->color, bar.chosen) << "the speed it plays at is marked";
        EXPECT_EQ(bar.speedFaces[0]->color, bar.button);

        player.Click(Player::At(bar.pause));
        EXPECT_EQ(played(3), 0) << "a click on PAUSE";
        EXPECT_TRUE(screen.controls().paused());
        EXPECT_EQ(state(), "PAUSED 4x");
        EXPECT_EQ(bar.pauseLabel->text, bar.playText);
        player.Touch({player.screen.x / 2, player.screen.y / 2});
        EXPECT_EQ(played(1), 4) << "a touch on the run itself goes on";
        EXPECT_EQ(bar.pauseLabel->text, bar.pauseText);
        player.Click(Player::At(bar.speeds[1]), SDL_BUTTON_RIGHT);
        EXPECT_EQ(played(1), 1) << "a right click cycles 4x round to 1x";

        // The keyboard: the arrows ring PAUSE, 1x, 2x, and Enter presses the ringed one.
        for (const SDL_Keycode k : {SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_RETURN}) {
            player.Key(k);
            played(1);
        }
        EXPECT_EQ(screen.controls().speed(), 2);
        EXPECT_EQ(played(1), 2);
        player.Key(SDLK_4);
        EXPECT_EQ(played(1), 4);
        player.Key(SDLK_SPACE);
        EXPECT_EQ(played(1), 0) << "Space pauses";
        player.Key(SDLK_p);
        player.Key(SDLK_1);
        EXPECT_EQ(played(1), 1) << "P goes on, 1 is 1x";
        player.Key(SDLK_s);
        EXPECT_EQ(played(1), 2) << "S cycles";

        // A pad: X cycles (the ring goes with it to 4x), A presses the ringed button, Start pauses, B
        // is back.
        player.Pad(SDL_CONTROLLER_BUTTON_X);
        EXPECT_EQ(played(1), 4);
        player.Pad(SDL_CONTROLLER_BUTTON_A);
        EXPECT_EQ(played(1), 4);
        player.Pad(SDL_CONTROLLER_BUTTON_START);
        EXPECT_EQ(played(1), 0);
        EXPECT_FALSE(screen.back());
        // Played to its end, it holds its last frame and says so.
        player.Pad(SDL_CONTROLLER_BUTTON_START);
        player.Key(SDLK_4);
        for (int i = 0; i < 4000 && !screen.controls().ended(); ++i) ASSERT_TRUE(screen.Frame());
        ASSERT_TRUE(screen.controls().ended());
        EXPECT_EQ(screen.player().frame(), screen.player().frames()) << "every recorded frame was played";
        EXPECT_EQ(played(3), 0);
        EXPECT_EQ(state(), "ENDED 4x");
        EXPECT_FALSE(screen.back());
        player.Pad(SDL_CONTROLLER_BUTTON_B);
        played(1);
        EXPECT_TRUE(screen.back());
    }
    // BACK by touch, by the mouse and by Escape, each in a playback of its own in the same window.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE("way " + std::to_string(way));
        PlaybackScreen screen(window);
        ASSERT_EQ(screen.Open(run), "");
        const Player player{window, screen.barScene().screenSize()};
        ASSERT_TRUE(screen.Frame());
        if (way == 0) player.Touch(Player::At(screen.bar().back));
        if (way == 1) player.Click(Player::At(screen.bar().back));
        if (way == 2) player.Key(SDLK_ESCAPE);
        ASSERT_TRUE(screen.Frame());
        EXPECT_TRUE(screen.back());
        EXPECT_FALSE(screen.controls().paused()) << "the press was BACK's alone";
    }
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(window.sdlWindow(), sdlWindow) << "one window throughout";
    EXPECT_EQ(window.sdl(), renderer) << "and one renderer";
    EXPECT_EQ(SDL_GetWindowFromID(id), sdlWindow);
    // The game comes back in it.
    Scene after(3);
    window.UsePictures(nullptr);
    window.Attach(after);
    after.Step(1.0f / FRAME_RATE);
    window.Render(after);
    Picture frame;
    EXPECT_TRUE(window.Capture(frame));
    window.Present();
    std::filesystem::remove_all(dir);
}

// The arrows' ring over the bar stands for the button Enter would press: a speed chosen by its own key
// (1 2 4, S, a pad's X) takes the ring to that speed's button, and a touch or a click takes it away, as
// a pointer needs none (the next arrow brings it back).
TEST(PlaybackScreen, TheRingFollowsASpeedChosenByItsKeyAndGoesOnAPointer) {
    if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr)
        GTEST_SKIP() << "no display (run under Xvfb to include this test)";
    const std::filesystem::path dir = TestTempPath("zintara-playbackring");
    const std::string run = RecordedRun(dir);
    Window window;
    if (!OpenWindow(window)) GTEST_SKIP() << "no window can be opened here";
    PlaybackScreen screen(window);
    ASSERT_EQ(screen.Open(run), "");
    const PlaybackBar& bar = screen.bar();
    ASSERT_NE(bar.keys, nullptr);
    const Player player{window, screen.barScene().screenSize()};
    const auto ringed = [&] {
        EXPECT_TRUE(screen.Frame());
        return bar.keys->chosen();
    };
    const GameObject* const pause = &bar.pause->gameObject();
    const GameObject* const x1 = &bar.speeds[0]->gameObject();
    const GameObject* const x2 = &bar.speeds[1]->gameObject();
    const GameObject* const x4 = &bar.speeds[2]->gameObject();

    player.Key(SDLK_RIGHT);
    ASSERT_EQ(ringed(), pause);
    player.Key(SDLK_RIGHT);
    ASSERT_EQ(ringed(), x1);
    const struct {
        std::function<void()> press;
        int speed;
        const GameObject* ring;
    } byKeys[] = {
        {[&] { player.Key(SDLK_4); }, 4, x4},
        {[&] { player.Key(SDLK_s); }, 1, x1},
        {[&] { player.Pad(SDL_CONTROLLER_BUTTON_X); }, 2, x2},
        {[&] { player.Key(SDLK_2); }, 2, x2},
        {[&] { player.Key(SDLK_1); }, 1, x1},
        {[&] { player.Key(SDLK_RETURN); }, 1, x1},
    };
    for (size_t i = 0; i < std::size(byKeys); ++i) {
        SCOPED_TRACE("press " + std::to_string(i));
        byKeys[i].press();
        EXPECT_EQ(ringed(), byKeys[i].ring);
        EXPECT_EQ(screen.controls().speed(), byKeys[i].speed);
    }
    // Pointers: a click on 4x, a touch on the run, a right click; each after the arrows rang PAUSE.
    const struct {
        std::function<void()> press;
        int speed;
    } byPointer[] = {
        {[&] { player.Click(Player::At(bar.speeds[2])); }, 4},
        {[&] {
             player.Touch({player.screen.x / 2, player.screen.y / 2});
         },
         1},
        {[&] { player.Click(Player::At(bar.speeds[0]), SDL_BUTTON_RIGHT); }, 2},
        {[&] { player.Touch(Player::At(bar.speeds[1])); }, 2},
    };
    for (size_t i = 0; i < std::size(byPointer); ++i) {
        SCOPED_TRACE("pointer " + std::to_string(i));
        player.Key(SDLK_LEFT);
        ASSERT_NE(ringed(), nullptr);
        byPointer[i].press();
        EXPECT_EQ(ringed(), nullptr);
        EXPECT_EQ(screen.controls().speed(), byPointer[i].speed);
        // With no ring up, a speed's key brings none.
        player.Key(SDLK_4);
        EXPECT_EQ(ringed(), nullptr);
        player.Key(SDLK_1);
        EXPECT_EQ(ringed(), nullptr);
    }
    std::filesystem::remove_all(dir);
}
