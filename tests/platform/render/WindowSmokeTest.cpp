/*
 * Runs the drawing path end to end, from a scene through a window or an offscreen target to a PNG
 * file, and checks which SDL renderer gets chosen. The first test builds a small world, pumps,
 * steps and draws a few frames, then loads the saved file again and looks at its pixels. The
 * offscreen test does not ask for a display and also tries calls that must fail. The last test
 * changes SDL's process-wide choice of renderer, so it clears the variable again after use.
 */
#include <gtest/gtest.h>

#include "TestTemp.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "RenderHarness.h"
#include "platform/render/GraphicsCard.h"
#include "platform/render/GroundRenderer.h"
#include "platform/render/ScreenPainter.h"
#include "platform/render/SpriteRenderer.h"

TEST(WindowSmoke, OpensAWindowRunsFramesAndSavesAScreenshot) {
    if (SDL_getenv("DISPLAY") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display (run under Xvfb to include this test)";
    }
    Scene scene(3);
    TestPictures art;
    art.Solid("Figure", 20, 40, 0xffffffffu, 100, 0.5f, 0.0f);
    Window window;
    Window::Options options;
    options.vsync = false;
    if (!window.Open(options, &art)) GTEST_SKIP() << "no window can be opened here";
    window.Attach(scene);
    EXPECT_EQ(scene.screenSize(), window.canvasSize());

    GameObject& cam = scene.CreateObject("Main Camera", nullptr, "MainCamera");
    cam.transform.localPosition = {0, 6.3f, -0.38f};
    cam.transform.localEulerAngles = {85, 0, 0};
    cam.AddComponent<Camera>();
    GroundRenderer::Patch grass;
    grass.shape = GroundRenderer::Patch::Shape::Disc;
    grass.size = {20, 0};
    grass.color = {0.2f, 0.6f, 0.2f, 1};
    scene.CreateObject("Ground").AddComponent<GroundRenderer>()->Add(grass);
    scene.CreateObject("Figure").AddComponent<SpriteRenderer>()->sprite = "Figure";
    bool overlayDrawn = false;
    window.SetOverlay([&](ScreenPainter& p) {
        p.FillRect(0, 0, 40, 40, {1, 0, 0, 1});
        overlayDrawn = true;
    });
    scene.Begin();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(window.PumpEvents(scene));
        scene.Step(1.0f / 60);
        window.DrawFrame(scene);
    }
    EXPECT_TRUE(overlayDrawn);
    // A wrong size is planted so that the next check passes only if pumping events sets the canvas
    // size again.
    scene.SetScreenSize({1, 1});
    window.PumpEvents(scene);
    EXPECT_EQ(scene.screenSize(), window.canvasSize()) << "the scene follows the canvas, not the window";

    // The picture is saved between Render and Present, because SDL does not keep the back buffer's
    // contents valid after presenting.
    window.Render(scene);
    const std::string path = TestTempPath("zintara-window-smoke.png").string();
    ASSERT_TRUE(window.SavePng(path));
    window.Present();
    SDL_Surface* saved = IMG_Load(path.c_str());
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    EXPECT_EQ(saved->w, static_cast<int>(window.canvasSize().x));
    EXPECT_EQ(saved->h, static_cast<int>(window.canvasSize().y));
    // The overlay's red corner is at the bottom-left of the picture.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(argb, nullptr);
    const auto* px = static_cast<const uint32_t*>(argb->pixels);
    // The pitch is in bytes and may include padding, so a quarter of it, not the width, is the
    // step from row to row of four-byte pixels.
    EXPECT_EQ(px[(argb->h - 5) * (argb->pitch / 4) + 5] & 0xffffffu, 0xff0000u);
    // A frame red all over would pass the corner check too, so the centre must differ.
    EXPECT_NE(px[(argb->h / 2) * (argb->pitch / 4) + argb->w / 2] & 0xffffffu, 0xff0000u);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(saved);
    std::remove(path.c_str());
}

TEST(WindowSmoke, AnOffscreenTargetSavesThePictureItDrew) {
    OffscreenWorld w({0, 0, 0}, {0, 0, 0});
    w.Draw();
    EXPECT_TRUE(w.window.offscreen());
    EXPECT_EQ(w.frame.width, OffscreenWorld::W);
    EXPECT_EQ(w.frame.height, OffscreenWorld::H);
    EXPECT_TRUE(w.IsSky(w.At(10, 10)));
    const std::string path = TestTempPath("zintara-offscreen.png").string();
    EXPECT_TRUE(w.window.SavePng(path));
    std::remove(path.c_str());
    EXPECT_FALSE(Window::SavePng(Picture{}, path)) << "an empty picture is refused, not written";
    EXPECT_FALSE(w.window.SavePng("/no/such/folder/frame.png"));
    // A window that was not opened has nothing to capture, and a width of zero must not open one.
    Window none;
    EXPECT_FALSE(none.OpenOffscreen(0, 100, nullptr));
    EXPECT_FALSE(none.Capture(w.frame));
}

namespace {
std::string RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A null renderer or a failed query gives an empty name, which matches neither name the test
    // expects.
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
}
}  // namespace

// Xvfb, where the tests run, has no direct rendering: OpenGL there would be Mesa's software
// rasteriser, heavier than SDL's own for the same pixels.
TEST(WindowSmoke, WithoutAGraphicsCardTheWindowIsDrawnBySDLsSoftwareRenderer) {
    if (SDL_getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no X display (run under Xvfb to include this test)";
    // SDL takes the hint from the environment as well, so both are cleared before it is left to
    // choose.
    unsetenv("SDL_RENDER_DRIVER");
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    TestPictures art;
    Window window;
    Window::Options options;
    options.vsync = false;
    if (!window.Open(options, &art)) GTEST_SKIP() << "no window can be opened here";
    if (GraphicsCard::Behind(SDL_RenderGetWindow(window.sdl()))) GTEST_SKIP() << "this display has a card";
    EXPECT_EQ(RendererName(window.sdl()), "software");
    window.Close();

    // A renderer named in the environment still wins.
    SDL_setenv("SDL_RENDER_DRIVER", "opengl", 1);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    const bool opened = window.Open(options, &art);
    // Unset right after opening, before a skip or failure can leave the test, so later windows are
    // not forced onto OpenGL.
    unsetenv("SDL_RENDER_DRIVER");
    if (!opened) GTEST_SKIP() << "no OpenGL here";
    EXPECT_EQ(RendererName(window.sdl()), "opengl");
}
