#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/input/Gamepads.h"
#include "platform/input/InputMapper.h"
#include "platform/runtime/Vector2.h"

struct Picture;
struct SDL_Rect;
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
        // The pattern tiled beside or above the canvas where the window is not of its shape, if the
        // art has it (else those margins are black).
        std::string margin = "Margin_Stands";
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
        // A window larger than the desktop is shrunk to fit it; a screenshot keeps the size it asks.
        bool fitDesktop = true;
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
    // Draws into memory instead, width x height pixels, the game laid out at that size; needs no display.
    bool OpenOffscreen(int width, int height, PictureSource* pictures);
    // Draws into memory exactly what a desktop window of the options' size would show (the canvas
    // at the window's pixels, the margins beside it); needs no display.
    bool OpenOffscreenWindow(const Options& options, PictureSource* pictures);
    void Close();
    // The same window and renderer drawing another scene's pictures: the textures, the world's and the
    // painter's kept drawing start again from these, and the overlay and the input's hooks are dropped.
    void UsePictures(PictureSource* pictures);
    bool isOpen() const { return renderer_ != nullptr; }
    bool offscreen() const { return window_ == nullptr && renderer_ != nullptr; }
    // The output in pixels.
    Vector2 size() const;
    // The canvas the game is laid out on: the scene's screen size, whatever the window's size;
    // drawn at the window's own pixels, as large as fits, centred.
    Vector2 canvasSize() const;
    // Output pixels per canvas unit (1 at the canvas's own size, 2 in a window twice as large).
    float density() const { return density_; }
    // Where the canvas lands on the output, in output pixels (y down).
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Area&) const = default;
    };
    Area playArea() const { return play_; }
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
    // Draws the frame again only inside areas of the canvas (its pixels, from the top-left corner),
    // over the frame drawn last, which the rest keeps: the overlay drawn whole, clipped to each
    // area, over the world. The world must not have changed since the last Render: it is drawn
    // whole once into a layer of its own and copied from there until the next Render.
    void RenderAreas(const Scene& scene, const SDL_Rect* areas, int count);
    // Shows what RenderArea drew: where the window keeps its pixels between presents (SDL's software
    // renderer, the canvas shown pixel for pixel) only those areas go to the screen, else the
    // whole frame as Present does.
    void PresentAreas(const SDL_Rect* areas, int count);
    // True once after the window system lost or changed what the window shows (exposed, resized,
    // restored): the frame must be drawn again even if nothing in it changed.
    bool TakeExposed();
    // This frame is neither rendered nor presented (the last one still shows): WaitForNextFrame
    // then paces it, whatever the renderer, as its present is not there to wait on the display.
    void KeepFrame() { keptFrame_ = true; }
    // Where the renderer does not wait for the display itself (SDL's software one), sleeps until a
    // frame's time after the last present; else returns at once.
    void WaitForNextFrame();
    // The canvas as drawn last, at its pixels on the output (read before Present for a desktop
    // window); false when nothing is open.
    bool Capture(Picture& out) const;
    // The whole output as the window shows it, margins included (read before Present).
    bool CaptureWindow(Picture& out);
    // Saves CaptureWindow's picture.
    bool SavePng(const std::string& path);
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
    // Lays the game out on the options' canvas (drawn at the output's pixels), not at the output's size.
    void UseCanvas(const Options& options);
    // Keeps the canvas's place and density, its frame and the margins' picture in step with the
    // output's size, and the pointer mapped onto the canvas.
    void UpdatePixelScale();
    // The output's size in pixels, whatever target is set.
    std::pair<int, int> OutputPixels() const;
    // Paints the margins' picture afresh for the output's size.
    void PaintMargins(int outputWidth, int outputHeight);
    // Puts the margins and the canvas's frame on the output, once a frame.
    void Compose();
    // Reads a region of the current target as an opaque picture.
    bool ReadPixels(const Area& region, Picture& out) const;
    static bool IsFullscreenKey(const SDL_Event& e);
    // Draws the world into its layer unless it holds it already; false when there is no layer.
    bool PrepareWorldLayer(const Scene& scene);
    // An area of the canvas in the pixels drawn into (rounded outwards).
    // The pixels the canvas is drawn in: its frame texture's, else the window's output.
    std::pair<int, int> DrawnSize() const;
    SDL_Rect OutputArea(const SDL_Rect& area) const;
    // Fullscreen where no window manager runs: the window made the screen's size and back.
    void ToggleScreenSized();
    // Gives the window the art's picture of that name, if there is one.
    void SetIcon(PictureSource* pictures, const std::string& name);
    // The window's size shrunk, keeping its shape, to what the desktop can show whole.
    static std::pair<int, int> FitToDesktop(int width, int height);
    // Room left above the window for a window manager's title bar, in pixels.
    static constexpr int TITLE_BAR_ALLOWANCE = 48;
    // The most areas PresentAreas shows on their own.
    static constexpr int MOST_AREAS = 8;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool paceFrames_ = false;
    bool software_ = false;
    uint64_t lastPresent_ = 0;
    bool exposed_ = true;
    bool keptFrame_ = false;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<ScreenPainter> painter_;
    std::function<void(ScreenPainter&)> overlay_;
    std::function<bool(const SDL_Event&)> filter_;
    InputMapper input_;
    // The canvas's frame at the output's pixels, where the canvas does not fill the output (else it
    // is drawn straight on the output).
    SDL_Texture* frame_ = nullptr;
    // The canvas laid out at a size of its own (a window, or an offscreen window); else the output is
    // the canvas.
    bool canvasLayout_ = false;
    // The world alone, as the last Render drew it, for frames drawn in areas.
    SDL_Texture* worldLayer_ = nullptr;
    bool worldLayerValid_ = false;
    Vector2 canvas_{};
    float density_ = 1;
    Area play_{};
    std::string marginName_;
    // The pattern of the widest (or tallest) margin, made when the output's size changes.
    SDL_Texture* margins_ = nullptr;
    Area marginsFor_{};
    bool composed_ = false;
    Gamepads gamepads_;
    // The window made the size of its screen by ToggleScreenSized, and its place and size before.
    bool screenSized_ = false;
    struct Place {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;
};
