#include "platform/render/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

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
    const auto [width, height] = options.fitDesktop ? FitToDesktop(options.width, options.height)
                                                    : std::pair{options.width, options.height};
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
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // A picture shown larger or smaller than its pixels is smoothed.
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
    software_ = UnturnedCopy::OnSoftwareRenderer(renderer_);
    lastPresent_ = SDL_GetPerformanceCounter();
    UseCanvas(options);
    SetIcon(pictures, options.icon);
    if (!Finish(pictures)) return false;
    // Drawn straight on the window, the ground is kept in the window's own format.
    world_->SetOutputFormat(SDL_GetWindowPixelFormat(window_));
    return true;
}

void Window::UseCanvas(const Options& options) {
    // The game is laid out on one portrait canvas whatever the output's size, and drawn at the
    // output's own pixels, as large as fits and centred, with the margins' pattern beside or above
    // it; pointer and touch positions are mapped back onto it.
    canvasLayout_ = options.canvasWidth > 0 && options.canvasHeight > 0;
    canvas_ = {static_cast<float>(options.canvasWidth), static_cast<float>(options.canvasHeight)};
    marginName_ = options.margin;
}

bool Window::OpenOffscreenWindow(const Options& options, PictureSource* pictures) {
    // Pictures shown larger or smaller than their pixels are smoothed, as in a window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (!OpenOffscreen(options.width, options.height, pictures)) return false;
    UseCanvas(options);
    UpdatePixelScale();
    return true;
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
    if (window_ != nullptr) world_->SetOutputFormat(SDL_GetWindowPixelFormat(window_));
}

void Window::Close() {
    // Textures belong to the renderer: they go before it.
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (margins_ != nullptr) SDL_DestroyTexture(margins_);
    margins_ = nullptr;
    marginsFor_ = {};
    canvasLayout_ = false;
    if (worldLayer_ != nullptr) SDL_DestroyTexture(worldLayer_);
    worldLayer_ = nullptr;
    worldLayerValid_ = false;
    canvas_ = {};
    density_ = 1;
    play_ = {};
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

std::pair<int, int> Window::OutputPixels() const {
    int w = 0;
    int h = 0;
    if (surface_ != nullptr) return {surface_->w, surface_->h};
    if (renderer_ == nullptr) return {0, 0};
    // With a target set SDL reports the target's size.
    if (SDL_GetRenderTarget(renderer_) == nullptr) {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    } else if (window_ != nullptr) {
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    }
    return {w, h};
}

void Window::UpdatePixelScale() {
    const auto [ow, oh] = OutputPixels();
    if (!canvasLayout_ || ow <= 0 || oh <= 0 || canvas_.x <= 0 || canvas_.y <= 0) {
        density_ = 1;
        play_ = {0, 0, ow, oh};
        return;
    }
    const float d = std::min(static_cast<float>(ow) / canvas_.x, static_cast<float>(oh) / canvas_.y);
    const int w = std::clamp(static_cast<int>(std::lround(canvas_.x * d)), 1, ow);
    const int h = std::clamp(static_cast<int>(std::lround(canvas_.y * d)), 1, oh);
    const Area play{(ow - w) / 2, (oh - h) / 2, w, h};
    density_ = d;
    if (!(play == play_) || (frame_ == nullptr) != (w == ow && h == oh)) {
        play_ = play;
        if (frame_ != nullptr) SDL_DestroyTexture(frame_);
        frame_ = nullptr;
        // Where the canvas fills the output it is drawn straight on it: no frame to copy.
        if (w != ow || h != oh) {
            frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            if (frame_ != nullptr) SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        }
        PaintMargins(ow, oh);
    }
    if (window_ == nullptr) return;
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return;
    // Window points to output pixels (more of them on a high-DPI screen), then onto the canvas.
    const Vector2 perPoint{static_cast<float>(ow) / static_cast<float>(ww),
                           static_cast<float>(oh) / static_cast<float>(wh)};
    input_.SetPointerMapping({static_cast<float>(ww), static_cast<float>(wh)},
                             {perPoint.x / d, perPoint.y / d},
                             {static_cast<float>(play.x) / d, static_cast<float>(play.y) / d});
}

void Window::PaintMargins(int outputWidth, int outputHeight) {
    if (margins_ != nullptr) SDL_DestroyTexture(margins_);
    margins_ = nullptr;
    // One margin's picture serves both: the wider (or taller) of the two, beside (or above) the canvas.
    const bool beside = play_.w < outputWidth;
    marginsFor_ = beside ? Area{0, 0, outputWidth - play_.x - play_.w, outputHeight}
                         : Area{0, 0, outputWidth, outputHeight - play_.y - play_.h};
    if (frame_ == nullptr || marginsFor_.w <= 0 || marginsFor_.h <= 0) return;
    const Picture* picture = nullptr;
    SDL_Texture* tile =
        textures_ != nullptr && !marginName_.empty() ? textures_->Texture(marginName_, &picture) : nullptr;
    if (tile == nullptr || picture == nullptr || picture->width <= 0 || picture->height <= 0) return;
    margins_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, marginsFor_.w,
                                 marginsFor_.h);
    if (margins_ == nullptr) return;
    SDL_SetTextureBlendMode(margins_, SDL_BLENDMODE_NONE);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, margins_) != 0) {
        SDL_SetRenderTarget(renderer_, target);
        SDL_DestroyTexture(margins_);
        margins_ = nullptr;
        return;
    }
    // The pattern at the canvas's density, so that it is as large beside the game as the game's own
    // pictures are in it.
    const int tw = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture->width) * density_)));
    const int th = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture->height) * density_)));
    SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_NONE);
    for (int y = 0; y < marginsFor_.h; y += th) {
        for (int x = 0; x < marginsFor_.w; x += tw) {
            const SDL_Rect at{x, y, tw, th};
            SDL_RenderCopy(renderer_, tile, nullptr, &at);
        }
    }
    SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
}

Vector2 Window::canvasSize() const {
    return canvasLayout_ ? canvas_ : size();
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
        if (e.type == SDL_WINDOWEVENT) exposed_ = true;
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) exposed_ = true;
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
        exposed_ = true;
    }
    return keepGoing;
}

void Window::Render(const Scene& scene) {
    if (!isOpen()) return;
    composed_ = false;
    worldLayerValid_ = false;
    if (frame_ != nullptr) SDL_SetRenderTarget(renderer_, frame_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    world_->Draw(scene);
    if (overlay_) overlay_(*painter_);
}

void Window::Present() {
    if (renderer_ == nullptr) return;
    Compose();
    if (window_ != nullptr) SDL_RenderPresent(renderer_);
    // A renderer that waits for the display itself is paced from here when a frame is kept.
    if (!paceFrames_) lastPresent_ = SDL_GetPerformanceCounter();
}

void Window::Compose() {
    if (composed_ || frame_ == nullptr) return;
    composed_ = true;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const auto [ow, oh] = OutputPixels();
    const bool beside = play_.w < ow;
    // The two margins: before the canvas and after it.
    const SDL_Rect first = beside ? SDL_Rect{0, 0, play_.x, oh} : SDL_Rect{0, 0, ow, play_.y};
    const SDL_Rect second = beside ? SDL_Rect{play_.x + play_.w, 0, ow - play_.x - play_.w, oh}
                                   : SDL_Rect{0, play_.y + play_.h, ow, oh - play_.y - play_.h};
    for (const SDL_Rect& margin : {first, second}) {
        if (margin.w <= 0 || margin.h <= 0) continue;
        if (margins_ != nullptr) {
            const SDL_Rect source{0, 0, margin.w, margin.h};
            SDL_RenderCopy(renderer_, margins_, &source, &margin);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer_, &margin);
        }
    }
    const SDL_Rect at{play_.x, play_.y, play_.w, play_.h};
    SDL_RenderCopy(renderer_, frame_, nullptr, &at);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::pair<int, int> Window::DrawnSize() const {
    int w = 0;
    int h = 0;
    if (frame_ != nullptr) {
        SDL_QueryTexture(frame_, nullptr, nullptr, &w, &h);
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return {w, h};
}

SDL_Rect Window::OutputArea(const SDL_Rect& area) const {
    const auto [w, h] = DrawnSize();
    const Vector2 canvas = canvasSize();
    if (canvas.x <= 0 || canvas.y <= 0) return area;
    const double sx = w / static_cast<double>(canvas.x);
    const double sy = h / static_cast<double>(canvas.y);
    const int left = std::clamp(static_cast<int>(std::floor(area.x * sx)), 0, w);
    const int top = std::clamp(static_cast<int>(std::floor(area.y * sy)), 0, h);
    const int right = std::clamp(static_cast<int>(std::ceil((area.x + area.w) * sx)), 0, w);
    const int bottom = std::clamp(static_cast<int>(std::ceil((area.y + area.h) * sy)), 0, h);
    return {left, top, right - left, bottom - top};
}

bool Window::PrepareWorldLayer(const Scene& scene) {
    if (worldLayerValid_) return true;
    const auto [w, h] = DrawnSize();
    int lw = 0;
    int lh = 0;
    if (worldLayer_ != nullptr) SDL_QueryTexture(worldLayer_, nullptr, nullptr, &lw, &lh);
    if (worldLayer_ != nullptr && (lw != w || lh != h)) {
        SDL_DestroyTexture(worldLayer_);
        worldLayer_ = nullptr;
    }
    if (worldLayer_ == nullptr) {
        worldLayer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (worldLayer_ == nullptr) return false;
        SDL_SetTextureBlendMode(worldLayer_, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(renderer_, worldLayer_) != 0) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    world_->Draw(scene);
    worldLayerValid_ = true;
    return true;
}

void Window::RenderAreas(const Scene& scene, const SDL_Rect* areas, int count) {
    if (!isOpen() || count <= 0) return;
    // The world stands still while only areas are drawn: drawn whole once into a layer of its own,
    // each area copies its pixels from there.
    const bool layered = PrepareWorldLayer(scene);
    SDL_SetRenderTarget(renderer_, frame_);
    for (int i = 0; i < count; ++i) {
        const SDL_Rect out = OutputArea(areas[i]);
        // An empty clip would be none at all to SDL.
        if (out.w <= 0 || out.h <= 0) continue;
        SDL_RenderSetClipRect(renderer_, &out);
        if (layered) {
            SDL_RenderCopy(renderer_, worldLayer_, &out, &out);
        } else {
            world_->Draw(scene);
            SDL_RenderSetClipRect(renderer_, &out);
        }
        if (overlay_) overlay_(*painter_);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Window::PresentAreas(const SDL_Rect* areas, int count) {
    if (window_ == nullptr || renderer_ == nullptr) return;
    // The frame lands on the window pixel for pixel (drawn at the window's own pixels) and the window
    // keeps what it showed: only the areas are copied there and shown.
    // Drawn straight on the window, the areas are there already.
    int fw = play_.w;
    int fh = play_.h;
    if (frame_ != nullptr) SDL_QueryTexture(frame_, nullptr, nullptr, &fw, &fh);
    const bool kept = frame_ == nullptr || (composed_ && fw == play_.w && fh == play_.h);
    if (!software_ || !kept || count > MOST_AREAS) {
        composed_ = false;
        Present();
        return;
    }
    SDL_Rect shown[MOST_AREAS];
    int n = 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (int i = 0; i < count; ++i) {
        const SDL_Rect out = OutputArea(areas[i]);
        if (out.w <= 0 || out.h <= 0) continue;
        const SDL_Rect at{play_.x + out.x, play_.y + out.y, out.w, out.h};
        if (frame_ != nullptr) SDL_RenderCopy(renderer_, frame_, &out, &at);
        shown[n++] = at;
    }
    SDL_RenderFlush(renderer_);
    if (n > 0) SDL_UpdateWindowSurfaceRects(window_, shown, n);
    if (!paceFrames_) lastPresent_ = SDL_GetPerformanceCounter();
}

bool Window::TakeExposed() {
    const bool exposed = exposed_;
    exposed_ = false;
    return exposed;
}

void Window::WaitForNextFrame() {
    const bool kept = keptFrame_;
    keptFrame_ = false;
    if (!paceFrames_ && !kept) return;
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

bool Window::ReadPixels(const Area& region, Picture& out) const {
    if (region.w <= 0 || region.h <= 0) return false;
    out.width = region.w;
    out.height = region.h;
    out.pixels.assign(static_cast<size_t>(region.w) * static_cast<size_t>(region.h), 0);
    const SDL_Rect r{region.x, region.y, region.w, region.h};
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), region.w * 4) != 0) {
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

bool Window::Capture(Picture& out) const {
    if (!isOpen()) return false;
    // The canvas as drawn: its frame, or the output it was drawn straight on.
    if (frame_ == nullptr || composed_) {
        if (frame_ == nullptr) {
            const auto [w, h] = OutputPixels();
            return ReadPixels({0, 0, w, h}, out);
        }
        return ReadPixels(play_, out);
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, frame_);
    const bool read = ReadPixels({0, 0, play_.w, play_.h}, out);
    SDL_SetRenderTarget(renderer_, target);
    return read;
}

bool Window::CaptureWindow(Picture& out) {
    if (!isOpen()) return false;
    Compose();
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (target != nullptr) SDL_SetRenderTarget(renderer_, nullptr);
    const auto [w, h] = OutputPixels();
    const bool read = ReadPixels({0, 0, w, h}, out);
    if (target != nullptr) SDL_SetRenderTarget(renderer_, target);
    return read;
}

bool Window::SavePng(const std::string& path) {
    Picture frame;
    return CaptureWindow(frame) && SavePng(frame, path);
}

bool Window::SavePng(const Picture& picture, const std::string& path) {
    const std::string error = PngFile::Write(picture, path);
    if (!error.empty())
        std::fprintf(stderr, "zintara: the picture %s could not be saved: %s\n", path.c_str(), error.c_str());
    return error.empty();
}
