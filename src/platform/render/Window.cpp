#include "platform/render/Window.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include <SDL.h>

#include "platform/art/Picture.h"
#include "platform/art/PictureSource.h"
#include "platform/render/GraphicsCard.h"
#include "platform/render/PngFile.h"
#include "platform/render/ScreenPainter.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UnturnedCopy.h"
#include "platform/render/WindowManager.h"
#include "platform/render/WorldRenderer.h"
#include "platform/runtime/QuietStderr.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Time.h"

Window::Window() = default;

Window::~Window() {
    Close();
}

bool Window::Open(const Options& options, PictureSource* pictures) {
    Close();
    bool started = false;
    {
        const QuietStderr quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (!started) {
        std::fprintf(stderr, "zintara: no display: %s\n", SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to drawing into memory: a window nobody can see is no window
    // (a player would wait on a game that never shows), unless that driver was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    videoStarted_ = true;
    gamepads_.Start();
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const auto [width, height] = FitToDesktop(options.width, options.height);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (window_ == nullptr) {
        std::fprintf(stderr, "zintara: cannot open a window: %s\n", SDL_GetError());
        Close();
        return false;
    }
    // Where the software renderer draws, X11 shows its pictures itself: the default route through an
    // OpenGL texture costs a software GL driver's threads and tens of megabytes and starts slower
    // (a setting in the environment still decides).
    if (const char* driver = SDL_GetCurrentVideoDriver();
        driver != nullptr && std::string_view(driver) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SetIcon(pictures, options.icon);
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // The canvas, shown larger or smaller than its pixels, is smoothed.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Without a card, OpenGL would be a software rasteriser too, only heavier: SDL's own is used
    // (SDL_RENDER_DRIVER in the environment still decides).
    if (!GraphicsCard::Behind(window_)) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    // A desktop with direct rendering may still have no card behind it: OpenGL found drawing on a
    // software rasteriser gives way to SDL's own, unless that driver was asked for by name.
    if (SDL_getenv("SDL_RENDER_DRIVER") == nullptr && GraphicsCard::SoftwareRasterised(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        std::fprintf(stderr, "zintara: cannot draw in the window: %s\n", SDL_GetError());
        Close();
        return false;
    }
    // SDL's software renderer does not wait for the display's refresh: frames are paced here (else
    // the loop would draw as fast as it can, a core at full load). SDL_RENDER_VSYNC=0 still turns
    // pacing off, for measuring.
    paceFrames_ =
        SDL_GetHintBoolean(SDL_HINT_RENDER_VSYNC, options.vsync ? SDL_TRUE : SDL_FALSE) == SDL_TRUE &&
        UnturnedCopy::OnSoftwareRenderer(renderer_);
    lastPresent_ = SDL_GetPerformanceCounter();
    // The game is laid out on one portrait canvas and drawn into it; at any window size the canvas
    // is shown whole, scaled to fit and centred with bars beside or above it, and the renderer maps
    // pointer and touch positions back onto it by the same transform.
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               options.canvasWidth, options.canvasHeight);
    if (frame_ != nullptr) {
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        canvas_ = {static_cast<float>(options.canvasWidth), static_cast<float>(options.canvasHeight)};
        SDL_RenderSetLogicalSize(renderer_, options.canvasWidth, options.canvasHeight);
    }
    return Finish(pictures);
}

void Window::SetIcon(PictureSource* pictures, const std::string& name) {
    const Picture* icon = pictures != nullptr && !name.empty() ? pictures->Find(name) : nullptr;
    if (icon == nullptr || icon->width <= 0 || icon->height <= 0) return;
    // SDL copies the pixels: the surface only lends them for the call.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon->pixels.data()), icon->width,
                                           icon->height, 32, icon->width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

std::pair<int, int> Window::FitToDesktop(int width, int height) {
    SDL_Rect usable{};
    if (width <= 0 || height <= 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0) return {width, height};
    // A window taller or wider than the desktop (the portrait default on a laptop's 768 lines) would
    // lose its bottom under the panel: shrunk to fit, title bar included, it keeps its shape.
    const double scale = std::min({1.0, static_cast<double>(usable.w) / width,
                                   static_cast<double>(usable.h - TITLE_BAR_ALLOWANCE) / height});
    if (scale >= 1.0 || scale <= 0.0) return {width, height};
    return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

bool Window::OpenOffscreen(int width, int height, PictureSource* pictures) {
    Close();
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "zintara: an offscreen picture of %dx%d pixels cannot be drawn\n", width,
                     height);
        return false;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        std::fprintf(stderr, "zintara: cannot draw offscreen: %s\n", SDL_GetError());
        Close();
        return false;
    }
    if (!Finish(pictures)) return false;
    world_->SetOutputFormat(surface_->format->format);
    return true;
}

bool Window::Finish(PictureSource* pictures) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    textures_ = std::make_unique<TextureCache>(renderer_, pictures);
    world_ = std::make_unique<WorldRenderer>(renderer_, textures_.get());
    painter_ = std::make_unique<ScreenPainter>(renderer_, textures_.get());
    UpdatePixelScale();
    return true;
}

void Window::UsePictures(PictureSource* pictures) {
    if (renderer_ == nullptr) return;
    overlay_ = nullptr;
    filter_ = nullptr;
    input_.isBlocked = nullptr;
    input_.onPause = nullptr;
    // Textures belong to the cache that made them: the old cache goes before the new one is made.
    painter_.reset();
    world_.reset();
    textures_.reset();
    Finish(pictures);
    if (surface_ != nullptr) world_->SetOutputFormat(surface_->format->format);
}

void Window::Close() {
    // Textures belong to the renderer: they go before it.
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    canvas_ = {};
    painter_.reset();
    world_.reset();
    textures_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    gamepads_.Stop();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

Vector2 Window::size() const {
    int w = 0;
    int h = 0;
    if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::UpdatePixelScale() {
    if (window_ == nullptr) return;
    // Drawn through the canvas, pointer positions arrive already on it.
    if (frame_ != nullptr) {
        input_.SetPixelScale({1, 1});
        return;
    }
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Vector2 out = size();
    if (ww > 0 && wh > 0)
        input_.SetPixelScale({out.x / static_cast<float>(ww), out.y / static_cast<float>(wh)});
}

Vector2 Window::canvasSize() const {
    return frame_ != nullptr ? canvas_ : size();
}

void Window::Attach(Scene& scene) const {
    if (isOpen()) scene.SetScreenSize(canvasSize());
}

void Window::ToggleFullscreen() {
    if (window_ == nullptr) return;
    if (screenSized_ || !WindowManager::Runs(window_)) {
        ToggleScreenSized();
        return;
    }
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        std::fprintf(stderr, "zintara: cannot switch fullscreen: %s\n", SDL_GetError());
}

bool Window::fullscreen() const {
    return window_ != nullptr &&
           (screenSized_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0);
}

void Window::ToggleScreenSized() {
    // With no window manager to honour a fullscreen request the window itself is made the size of
    // its screen, without borders, and given its old place and size back the second time.
    if (screenSized_) {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        screenSized_ = false;
        return;
    }
    SDL_Rect screen{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayBounds(display, &screen) != 0) {
        std::fprintf(stderr, "zintara: cannot switch fullscreen: %s\n", SDL_GetError());
        return;
    }
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
    screenSized_ = true;
}

bool Window::IsFullscreenKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat != 0) return false;
    // F11, or Alt+Enter as many games have it (then it is not the screens' Enter).
    const SDL_Keycode key = e.key.keysym.sym;
    return key == SDLK_F11 ||
           ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT) != 0);
}

bool Window::PumpEvents(Scene& scene) {
    input_.BeginFrame(scene);
    if (window_ == nullptr) return isOpen();
    bool keepGoing = true;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            UpdatePixelScale();
            Attach(scene);
        }
        gamepads_.Handle(e);
        if (IsFullscreenKey(e)) {
            ToggleFullscreen();
            continue;
        }
        if (filter_ && e.type != SDL_QUIT && filter_(e)) continue;
        if (!input_.Handle(e, scene)) keepGoing = false;
    }
    // Some window systems resize without telling (a rotated phone, a tiling desktop).
    if (!(scene.screenSize() == canvasSize())) {
        UpdatePixelScale();
        Attach(scene);
    }
    return keepGoing;
}

void Window::Render(const Scene& scene) {
    if (!isOpen()) return;
    if (frame_ != nullptr) SDL_SetRenderTarget(renderer_, frame_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    world_->Draw(scene);
    if (overlay_) overlay_(*painter_);
}

void Window::Present() {
    if (window_ == nullptr || renderer_ == nullptr) return;
    if (frame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, nullptr);
        // The bars beside or above the canvas are black; a window of the canvas's shape has none (and
        // on the software renderer clearing it costs as much as copying the canvas).
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (static_cast<float>(w) * canvas_.y != static_cast<float>(h) * canvas_.x) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

void Window::WaitForNextFrame() {
    if (!paceFrames_) return;
    const uint64_t period = SDL_GetPerformanceFrequency() / FRAME_RATE;
    const uint64_t due = lastPresent_ + period;
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now < due) SDL_Delay(static_cast<Uint32>((due - now) * 1000 / SDL_GetPerformanceFrequency()));
    // On time or a little late, frames keep to the beat; a whole frame late, the beat starts again
    // rather than hurrying the next ones.
    const uint64_t after = SDL_GetPerformanceCounter();
    lastPresent_ = after < due + period ? due : after;
}

void Window::DrawFrame(const Scene& scene) {
    Render(scene);
    Present();
    WaitForNextFrame();
}

bool Window::Capture(Picture& out) const {
    if (!isOpen()) return false;
    // Read before Present: the canvas, whatever the window's size.
    const Vector2 s = canvasSize();
    const int w = static_cast<int>(s.x);
    const int h = static_cast<int>(s.y);
    if (w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), w * 4) != 0) {
        std::fprintf(stderr, "zintara: cannot read the frame back: %s\n", SDL_GetError());
        return false;
    }
    // The frame is opaque, whatever blending left in its alpha.
    for (uint32_t& p : out.pixels) p |= 0xff000000u;
    out.pivotX = 0.5f;
    out.pivotY = 0.5f;
    ++out.version;
    return true;
}

bool Window::SavePng(const std::string& path) const {
    Picture frame;
    return Capture(frame) && SavePng(frame, path);
}

bool Window::SavePng(const Picture& picture, const std::string& path) {
    const std::string error = PngFile::Write(picture, path);
    if (!error.empty())
        std::fprintf(stderr, "zintara: the picture %s could not be saved: %s\n", path.c_str(), error.c_str());
    return error.empty();
}
