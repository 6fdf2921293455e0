#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/art/ArtLibrary.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Window.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRenderer.h"
#include "ui/art/RegisterGameArt.h"

// Frames of a headless scene drawn as a player sees them, kept when ZINTARA_SCREENS_SHOT names a
// folder (for the README's pictures and for looking at a screen); otherwise nothing is drawn.
class ScreenShots {
public:
    explicit ScreenShots(Scene& scene)
        : folder_(std::getenv("ZINTARA_SCREENS_SHOT") ? std::getenv("ZINTARA_SCREENS_SHOT") : "") {
        if (folder_.empty()) return;
        RegisterGameArt(art_);
        if (!window_.OpenOffscreen(540, 960, &art_)) {
            folder_.clear();
            return;
        }
        // Through the texture cache, as the game does: a team sheet unloaded between overs frees its
        // textures too, instead of leaving them drawn from pictures that are gone.
        scene.services().pictures = window_.textures();
    }
    void Take(Scene& scene, const std::string& name) {
        if (folder_.empty()) return;
        if (ui_ == nullptr) ui_ = std::make_unique<UIRenderer>(window_.sdl(), window_.textures());
        UICanvas* canvas = scene.FindComponent<UICanvas>();
        window_.SetOverlay([this, canvas](ScreenPainter&) {
            if (canvas != nullptr) ui_->Draw(*canvas);
        });
        window_.Render(scene);
        window_.SavePng(folder_ + "/" + name + ".png");
    }
    bool on() const { return !folder_.empty(); }

private:
    std::string folder_;
    ArtLibrary art_;
    Window window_;
    std::unique_ptr<UIRenderer> ui_;
};
