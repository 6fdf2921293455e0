#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/input/Gamepads.h"
#include "platform/input/InputMapper.h"
#include "platform/runtime/Vector2.h"

struct Picture;
union SDL_Event;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
class PictureSource;
class Scene;
class ScreenPainter;
class TextureCache;
class WorldRenderer;

// Where the game is drawn: a desktop window, or an offscreen picture with the same drawing code
// (tests, screenshots, machines without a display).
//
// A frame of the main loop:
//     if (!window.PumpEvents(scene)) quit;     // input, pause, resize into the scene
//     scene.Step(delta);
//     window.DrawFrame(scene);                 // world, then the overlay (the UI), then present
// A screenshot: window.Render(scene); window.Capture(picture) or window.SavePng(path); window.Present().
class Window {
public:
    struct Options {
        std::string title = "Zintara";
        // The picture the desktop shows for the window (task bar, window switcher), if the art has it.
        std::string icon = "App_Icon";
        // Portrait, as on a phone.
        int width = 540;
        int height = 960;
        bool resizable = true;
        // The canvas the game is laid out on, whatever the window's size.
        int canvasWidth = 540;
        int canvasHeight = 960;
        bool vsync = true;
        // Covers the whole desktop at its own resolution (no mode change).
        bool fullscreen = false;
    };

    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Opens a desktop window; false (reported) when there is no display. An accelerated renderer is
    // used where the display has a graphics card, else SDL's software one. Pictures come from the art through
    // a texture cache standing in front of it (textures()). A window larger than the desktop is shrunk to fit
    // it, keeping its shape.
    bool Open(const Options& options, PictureSource* pictures);
    // Draws into memory instead, width x height pixels; needs no display.
    bool OpenOffscreen(int width, int height, PictureSource* pictures);
    void Close();
    // The same window and renderer drawing another scene's pictures: the textures, the world's and the
    // painter's kept drawing start again from these, and the overlay and the input's hooks are dropped.
    void UsePictures(PictureSource* pictures);
    bool isOpen() const { return renderer_ != nullptr; }
    bool offscreen() const { return window_ == nullptr && renderer_ != nullptr; }
    // The output in pixels.
    Vector2 size() const;
    // The canvas the game is laid out on: the scene's screen size, whatever the window's size;
    // shown scaled to fit and centred.
    Vector2 canvasSize() const;
    // Between a window and the whole desktop (F11 or Alt+Enter).
    void ToggleFullscreen();
    // Fullscreen by the window manager, or made the screen's size where none runs.
    bool fullscreen() const;

    // Makes the scene's screen size the canvas's; PumpEvents keeps it so.
    void Attach(Scene& scene) const;
    // Feeds the pending window events to the scene; false when the player closed the window.
    bool PumpEvents(Scene& scene);
    // Sees each window event before the scene's input; true keeps it from the scene.
    void SetEventFilter(std::function<bool(const SDL_Event&)> filter) { filter_ = std::move(filter); }
    // Drawn over the world every frame (the UI).
    void SetOverlay(std::function<void(ScreenPainter&)> overlay) { overlay_ = std::move(overlay); }

    // Render, Present, then WaitForNextFrame.
    void DrawFrame(const Scene& scene);
    // The world through the main camera, then the overlay, into the back buffer.
    void Render(const Scene& scene);
    void Present();
    // Where the renderer does not wait for the display itself (SDL's software one), sleeps until a
    // frame's time after the last present; else returns at once.
    void WaitForNextFrame();
    // The frame drawn last (read before Present for a desktop window); false when nothing is open.
    bool Capture(Picture& out) const;
    bool SavePng(const std::string& path) const;
    // Writes any picture as a PNG; false (reported) on failure.
    static bool SavePng(const Picture& picture, const std::string& path);

    SDL_Renderer* sdl() const { return renderer_; }
    SDL_Window* sdlWindow() const { return window_; }
    TextureCache* textures() const { return textures_.get(); }
    WorldRenderer* world() const { return world_.get(); }
    ScreenPainter* painter() const { return painter_.get(); }
    InputMapper& input() { return input_; }
    const Gamepads& gamepads() const { return gamepads_; }

private:
    bool Finish(PictureSource* pictures);
    void UpdatePixelScale();
    static bool IsFullscreenKey(const SDL_Event& e);
    // Fullscreen where no window manager runs: the window made the screen's size and back.
    void ToggleScreenSized();
    // Gives the window the art's picture of that name, if there is one.
    void SetIcon(PictureSource* pictures, const std::string& name);
    // The window's size shrunk, keeping its shape, to what the desktop can show whole.
    static std::pair<int, int> FitToDesktop(int width, int height);
    // Room left above the window for a window manager's title bar, in pixels.
    static constexpr int TITLE_BAR_ALLOWANCE = 48;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool paceFrames_ = false;
    uint64_t lastPresent_ = 0;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<ScreenPainter> painter_;
    std::function<void(ScreenPainter&)> overlay_;
    std::function<bool(const SDL_Event&)> filter_;
    InputMapper input_;
    // What a desktop window draws into, shown scaled to the window.
    SDL_Texture* frame_ = nullptr;
    Vector2 canvas_{};
    Gamepads gamepads_;
    // The window made the size of its screen by ToggleScreenSized, and its place and size before.
    bool screenSized_ = false;
    struct Place {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;
};
