#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include <utility>

#include "RenderHarness.h"
#include "platform/art/Picture.h"
#include "platform/render/ScreenPainter.h"
#include "platform/render/WindowManager.h"

// A window of any shape shows the whole portrait canvas, drawn at the window's pixels as large as
// fits and centred, and a click lands on the canvas where it is seen.
TEST(WindowCanvas, AnyWindowSizeShowsTheWholeCanvasAndMapsClicksOntoIt) {
    if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display (run under Xvfb to include this test)";
    }
    struct Case {
        int w, h;
    } cases[] = {{800, 600}, {1080, 1920}, {270, 480}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Scene scene(3);
        TestPictures art;
        Window window;
        Window::Options options;
        options.vsync = false;
        options.width = c.w;
        options.height = c.h;
        if (!window.Open(options, &art)) GTEST_SKIP() << "no window can be opened here";
        window.Attach(scene);
        EXPECT_EQ(scene.screenSize(), (Vector2{540, 960})) << "the layout's canvas, not the window";
        window.SetOverlay([](ScreenPainter& p) { p.FillRect(0, 0, 40, 40, {1, 0, 0, 1}); });
        scene.Begin();
        window.PumpEvents(scene);
        scene.Step(1.0f / 60);
        EXPECT_EQ(scene.screenSize(), (Vector2{540, 960})) << "and it stays so";
        window.Render(scene);
        // The window may have been shrunk to fit the desktop.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(SDL_RenderGetWindow(window.sdl()), &ww, &wh);
        const Window::Area play = window.playArea();
        const float fit = std::min(ww / 540.0f, wh / 960.0f);
        EXPECT_NEAR(window.density(), fit, 1e-4);
        EXPECT_NEAR(play.w, 540 * fit, 1);
        EXPECT_NEAR(play.h, 960 * fit, 1);
        EXPECT_NEAR(play.x, (ww - play.w) / 2, 1) << "centred";
        EXPECT_NEAR(play.y, (wh - play.h) / 2, 1);
        Picture frame;
        ASSERT_TRUE(window.Capture(frame));
        EXPECT_EQ(frame.width, play.w) << "the canvas at the window's pixels";
        EXPECT_EQ(frame.height, play.h);
        EXPECT_EQ(frame.pixels[static_cast<size_t>((play.h - 5) * play.w + 5)] & 0xffffffu, 0xff0000u);
        Picture shown;
        ASSERT_TRUE(window.CaptureWindow(shown));
        EXPECT_EQ(shown.width, ww);
        EXPECT_EQ(shown.height, wh);
        EXPECT_EQ(shown.pixels[static_cast<size_t>((play.y + play.h - 5) * ww + play.x + 5)] & 0xffffffu,
                  0xff0000u);
        window.Present();

        // A click in the middle of the window is a touch in the middle of the canvas.
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = SDL_PRESSED;
        e.button.windowID = SDL_GetWindowID(SDL_RenderGetWindow(window.sdl()));
        e.button.x = ww / 2;
        e.button.y = wh / 2;
        SDL_PushEvent(&e);
        window.PumpEvents(scene);
        ASSERT_FALSE(scene.input().touches().empty());
        const Vector2 at = scene.input().touches().back().position;
        EXPECT_NEAR(at.x, 270, 3);
        EXPECT_NEAR(at.y, 480, 3);
        // One just inside the canvas's top-left corner is near the canvas's.
        e.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&e);
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.x = play.x + 2;
        e.button.y = play.y + 2;
        SDL_PushEvent(&e);
        window.PumpEvents(scene);
        const Vector2 corner = scene.input().touches().back().position;
        EXPECT_NEAR(corner.x, 0, 6);
        EXPECT_NEAR(corner.y, 960, 6);
    }
}

// A window asked larger than the desktop (the portrait default on a laptop of 768 lines) is shrunk
// to fit it whole, keeping its shape; one that fits keeps its size.
TEST(WindowCanvas, AWindowLargerThanTheDesktopIsShrunkToFitInItsShape) {
    if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display (run under Xvfb to include this test)";
    }
    // The video subsystem has to be up before the desktop's usable area can be asked for, and no
    // window has been opened yet to start it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    // Sizes follow from the desktop: with 1366 by 768 usable, the first two cases ask for 768 by
    // 1536 (too tall) and 4098 by 384 (too wide).
    struct Case {
        int w, h;
        bool fits;
    } cases[] = {{usable.h, 2 * usable.h, false}, {3 * usable.w, usable.h / 2, false}, {200, 300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        TestPictures art;
        Window window;
        Window::Options options;
        options.vsync = false;
        options.width = c.w;
        options.height = c.h;
        if (!window.Open(options, &art)) GTEST_SKIP() << "no window can be opened here";
        int ww = 0, wh = 0;
        SDL_GetWindowSize(SDL_RenderGetWindow(window.sdl()), &ww, &wh);
        if (c.fits) {
            EXPECT_EQ(ww, c.w);
            EXPECT_EQ(wh, c.h);
            continue;
        }
        EXPECT_LE(ww, usable.w);
        EXPECT_LT(wh, usable.h) << "room for a title bar";
        // Comparing the ratio of the two aspect ratios with 1 allows one percent for sizes rounded
        // to whole pixels.
        EXPECT_NEAR(static_cast<double>(ww) / wh / (static_cast<double>(c.w) / c.h), 1.0, 0.01)
            << "its shape";
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// F11 and Alt+Enter switch between the window and the whole desktop; the canvas stays the layout's.
TEST(WindowCanvas, F11AndAltEnterSwitchFullscreen) {
    if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display (run under Xvfb to include this test)";
    }
    Scene scene(3);
    TestPictures art;
    Window window;
    Window::Options options;
    options.vsync = false;
    if (!window.Open(options, &art)) GTEST_SKIP() << "no window can be opened here";
    window.Attach(scene);
    scene.Begin();
    SDL_Window* sdl = SDL_RenderGetWindow(window.sdl());
    const auto full = [&window] { return window.fullscreen(); };
    // The window's own size, as the X server has it (the test's Xvfb runs no window manager).
    const auto windowSize = [&] {
        SDL_PumpEvents();
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(sdl, &w, &h);
        return std::pair{w, h};
    };
    SDL_Rect screen{};
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(sdl), &screen), 0);
    const auto windowed = windowSize();
    const auto press = [&](SDL_Keycode key, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(sdl);
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
        window.PumpEvents(scene);
    };
    ASSERT_FALSE(full());
    press(SDLK_F11, KMOD_NONE);
    EXPECT_TRUE(full()) << "F11";
    if (!WindowManager::Runs(sdl)) {
        EXPECT_EQ(windowSize(), (std::pair{screen.w, screen.h})) << "the window itself fills the screen";
    }
    press(SDLK_F11, KMOD_NONE);
    EXPECT_FALSE(full()) << "F11 again";
    EXPECT_EQ(windowSize(), windowed) << "and has its own size back";
    press(SDLK_RETURN, KMOD_LALT);
    EXPECT_TRUE(full()) << "Alt+Enter";
    EXPECT_FALSE(scene.input().keyDown(Key::Enter)) << "Alt+Enter is not the screens' Enter";
    press(SDLK_RETURN, KMOD_NONE);
    EXPECT_TRUE(full()) << "Enter alone";
    EXPECT_TRUE(scene.input().keyDown(Key::Enter));
    EXPECT_EQ(scene.screenSize(), (Vector2{540, 960}));
}
