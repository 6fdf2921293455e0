#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/art/ArtLibrary.h"
#include "platform/render/Window.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIRenderer.h"

// Pictures of a headless scene with its screens, kept in the folder an environment variable names
// (nothing is drawn without it); the offscreen window opens at the first picture.
class CanvasShots {
public:
    explicit CanvasShots(const char* folderVariable) : variable_(folderVariable) {}

    void Take(Scene& scene, ArtLibrary& art, const std::string& name) {
        const char* folder = std::getenv(variable_);
        if (folder == nullptr || *folder == '\0') return;
        if (window_ == nullptr) {
            window_ = std::make_unique<Window>();
            if (!window_->OpenOffscreen(540, 960, &art)) return;
            ui_ = std::make_unique<UIRenderer>(window_->sdl(), window_->textures());
        }
        UICanvas* canvas = scene.FindComponent<UICanvas>();
        window_->SetOverlay([this, canvas](ScreenPainter&) {
            if (canvas != nullptr) ui_->Draw(*canvas);
        });
        window_->Render(scene);
        window_->SavePng(std::string(folder) + "/" + name + ".png");
    }

private:
    const char* variable_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<UIRenderer> ui_;
};
