#include "services/ClipControl.h"

#include <algorithm>

#include "platform/art/LivePictures.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/ClipService.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "services/ShareControl.h"

using namespace ScreenParts;

ClipControl* ClipControl::instance = nullptr;

void ClipControl::Awake() {
    instance = this;
}

void ClipControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ClipControl::Say(const std::string& message) {
    if (ShareControl* notice = ShareControl::instance) notice->Notice(message);
}

bool ClipControl::Request() {
    ClipService* clips = scene().services().clips;
    if (clips == nullptr) {
        Say("NO CLIPS HERE");
        return false;
    }
    if (making_) {
        Say("A CLIP IS BEING MADE");
        return false;
    }
    if (!clips->Start(score ? score() : 0, text ? text() : std::string())) {
        Say(clips->Poll().message);
        return false;
    }
    making_ = true;
    ShowFill(0);
    Show(progress, true);
    return true;
}

void ClipControl::ShowFill(float share) {
    if (progressFill == nullptr) return;
    if (auto* rect = progressFill->GetComponent<UIRect>()) {
        const float w = fillBox[2] * std::clamp(share, 0.0f, 1.0f);
        rect->PlaceByFraction(fillBox[0] - fillBox[2] / 2 + w / 2, fillBox[1]);
        rect->SetSizeByFraction(w, fillBox[3]);
    }
}

void ClipControl::StartPreview(const std::string& path) {
    LivePictures* live = scene().services().livePictures;
    if (live == nullptr || previewImage == nullptr || !player_.Open(path)) return;
    previewLeft_ = previewTime;
    frameLeft_ = 0;
    previewImage->picture = PICTURE;
    Show(preview, true);
}

void ClipControl::Update() {
    if (scene().input().keyDown(Key::Clip)) Request();
    if (making_) {
        if (ClipService* clips = scene().services().clips) {
            const ClipService::Status status = clips->Poll();
            if (status.frames > 0)
                ShowFill(static_cast<float>(status.framesDone) / static_cast<float>(status.frames));
            if (status.state == ClipService::Status::State::Done ||
                status.state == ClipService::Status::State::Failed) {
                making_ = false;
                Show(progress, false);
                Say(status.message);
                if (status.state == ClipService::Status::State::Done) {
                    lastPath_ = status.path;
                    StartPreview(status.path);
                }
            }
        }
    }
    if (previewLeft_ <= 0) return;
    // Real time: the preview plays while the game stands still.
    const float dt = scene().time().unscaledDeltaTime;
    previewLeft_ -= dt;
    frameLeft_ -= dt;
    if (previewLeft_ <= 0) {
        player_.Close();
        Show(preview, false);
        return;
    }
    if (frameLeft_ > 0) return;
    LivePictures* live = scene().services().livePictures;
    if (live == nullptr) return;
    // Decoded away from the frame: a frame not ready yet is asked for again on the next.
    const int ms = player_.TakeNext(live->Slot(PICTURE));
    if (ms > 0) frameLeft_ = std::max(0.0f, frameLeft_) + ms / 1000.0f;
}
