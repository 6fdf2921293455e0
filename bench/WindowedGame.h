#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/ServiceHost.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Window.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRenderer.h"
#include "scene/SceneAssembly.h"

// As the game's window loop: the time a frame may spend painting pictures ahead of need.
inline constexpr double PAINT_AHEAD_SECONDS = 0.001;

// The game as a window shows it: the whole scene, the built-in player batting, the world and the
// screens drawn every frame at 540x960 by the software renderer and shown. In a real window where
// there is a display (run under Xvfb for one), so that the present is measured too; else offscreen
// (the same drawing, nothing shown). Frames are stepped at 60 Hz as in the window. Seed 2: the
// built-in player opens the store for the first time at 6 s.
struct WindowedGame {
    std::filesystem::path dir;
    std::unique_ptr<ServiceHost> host;
    Scene scene;
    Window window;
    std::unique_ptr<UIRenderer> ui;
    UICanvas* canvas = nullptr;
    bool shown = false;

    WindowedGame(const std::string& name, uint64_t seed, bool inWindow, SceneOptions options = Autoplayed(),
                 int width = 540, int height = 960)
        : dir(std::filesystem::temp_directory_path() / ("zintara-bench-" + name)), scene(seed) {
        std::filesystem::remove_all(dir);
        host = std::make_unique<ServiceHost>(dir.string(), false);
        scene.services() = host->services();
        if (inWindow && std::getenv("DISPLAY") != nullptr) {
            // The frames are paced by the benchmark, not the window.
            SDL_setenv("SDL_RENDER_VSYNC", "0", 1);
            SDL_setenv("SDL_RENDER_DRIVER", "software", 0);
            Window::Options shape;
            shape.vsync = false;
            shape.width = width;
            shape.height = height;
            shown = window.Open(shape, &host->pictures());
        }
        if (!shown && !window.OpenOffscreen(width, height, &host->pictures())) return;
        window.Attach(scene);
        scene.services().pictures = window.textures();
        options.headless = false;
        AssembleScene(scene, options);
        ui = std::make_unique<UIRenderer>(window.sdl(), window.textures());
        canvas = scene.FindComponent<UICanvas>();
        window.SetOverlay([this](ScreenPainter&) {
            if (canvas != nullptr) ui->Draw(*canvas);
        });
        ui->WantPicturesOf(scene);
    }
    static SceneOptions Autoplayed() {
        SceneOptions options;
        options.autoplay = true;
        return options;
    }
    ~WindowedGame() {
        // The interface's textures belong to the window's renderer: they go before it.
        ui.reset();
        window.Close();
        host.reset();
        std::filesystem::remove_all(dir);
    }
    // After the frame is shown, as the window loop does.
    void AfterShown() { window.textures()->PaintWanted(PAINT_AHEAD_SECONDS); }
    void Frame() {
        scene.Step(1.0f / FRAME_RATE);
        window.Render(scene);
        window.Present();
        AfterShown();
    }
};
