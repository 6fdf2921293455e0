/*
 * Plays a record file back in a scene of its own, in a lent window, an offscreen one or none. Open
 * builds services, scene, window and recorded save in that order, then assembles the scene on top
 * of them. Each Step feeds one frame's input and steps the scene once, while Draw and Render show
 * the state reached without moving it on.
 */
#include "app/ReplayPlayer.h"

#include "app/ServiceHost.h"
#include "core/OverLog.h"
#include "platform/art/Picture.h"
#include "platform/render/ScreenPainter.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Window.h"
#include "platform/runtime/DataFile.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Time.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRenderer.h"
#include "scene/SceneAssembly.h"

ReplayPlayer::ReplayPlayer(bool draw) : draw_(draw) {}

ReplayPlayer::~ReplayPlayer() {
    // The drawing goes before the scene it draws, the scene before the services it uses.
    ui_.reset();
    // A window lent to the player keeps nothing of the run's pictures or drawing.
    if (window_ != nullptr && window_ == shownIn_) window_->UsePictures(nullptr);
    ownWindow_.reset();
    // Was made from both the host's clock and the scene, so it goes before either.
    lead_.reset();
    scene_.reset();
    host_.reset();
}

std::string ReplayPlayer::Open(const std::string& file) {
    options_ = Options{};
    options_.replay = file;
    if (std::string error = recordReplay_.Prepare(options_); !error.empty()) return error;
    host_ = std::make_unique<ServiceHost>("", false, ServiceHost::Keep::Replay);
    scene_ = std::make_unique<Scene>(options_.seed.value_or(0));
    scene_->services() = host_->services();
    lead_ = std::make_unique<FollowingClock::Lead>(host_->clock(), *scene_);
    if (draw_) {
        if (shownIn_ != nullptr) {
            if (!shownIn_->isOpen()) return "no window to play the run in";
            window_ = shownIn_;
            window_->UsePictures(&host_->pictures());
        } else {
            ownWindow_ = std::make_unique<Window>();
            window_ = ownWindow_.get();
            // Drawn as the game's window draws it: a clip's frame is its screenshot.
            const Window::Options shape;
            if (!window_->OpenOffscreenWindow(shape, &host_->pictures())) return "cannot draw offscreen";
        }
        window_->Attach(*scene_);
        // Set before AssembleScene, so that the parts built there find the window's textures.
        scene_->services().pictures = window_->textures();
    }
    // Must come before AssembleScene too: the scene is then built on the recorded save and not on
    // the host's.
    recordReplay_.UseServices(scene_->services(), host_->games(), options_);
    SceneOptions sceneOptions;
    sceneOptions.headless = !draw_;
    sceneOptions.clockStart = options_.clock;
    sceneOptions.tutorial = options_.tutorial;
    sceneOptions.noAdverts = options_.noAdverts;
    sceneOptions.introSeen = options_.introSeen;
    AssembleScene(*scene_, sceneOptions);
    if (!DataFile::Faults().empty()) return DataFile::Faults().front();
    overLog_ = scene_->FindComponent<OverLog>();
    if (draw_) {
        ui_ = std::make_unique<UIRenderer>(window_->sdl(), window_->textures());
        UICanvas* canvas = scene_->FindComponent<UICanvas>();
        // drawOver is looked up at each drawing, so it may be set or cleared after Open.
        window_->SetOverlay([this, canvas](ScreenPainter&) {
            if (canvas != nullptr) ui_->Draw(*canvas);
            if (drawOver) drawOver();
        });
    }
    return "";
}

long long ReplayPlayer::frame() const {
    return scene_ != nullptr ? scene_->time().frameCount : 0;
}

bool ReplayPlayer::Step() {
    if (scene_ == nullptr || frame() >= frames()) return false;
    // Fed before the step, as the input is looked up for frameCount + 1.
    recordReplay_.FeedFrame(*scene_);
    scene_->Step(1.0f / FRAME_RATE);
    return true;
}

// Steps at least once, even for a time of 0. Drawing comes before each step, so the frame finally
// reached is left for the caller to draw: with drawFrom 0.5 and at 1.0, frames from 0.5 up to but
// not including 1.0 are drawn. The 1e-9 lets a time that rounding left just under the target count
// as reached. False means the run ended first.
bool ReplayPlayer::StepTo(double at, double drawFrom) {
    while (frame() == 0 || scene_->time().time < at - 1e-9) {
        if (frame() > 0 && scene_->time().time >= drawFrom) Draw();
        if (!Step()) return false;
    }
    return true;
}

bool ReplayPlayer::Render(Picture& out) {
    if (window_ == nullptr) return false;
    window_->Render(*scene_);
    // Read back before Present, after which SDL does not promise the drawn content. Present still
    // runs if the capture fails.
    const bool ok = window_->Capture(out);
    window_->Present();
    return ok;
}

void ReplayPlayer::Draw() {
    // A player made without drawing has no window, and the call does nothing.
    if (window_ == nullptr) return;
    window_->Render(*scene_);
    window_->Present();
}
