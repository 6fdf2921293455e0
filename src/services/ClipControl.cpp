/*
 * Drives a clip through two flags: making_ says a job of the clip service is still awaited,
 * previewUp_ that the preview is showing. Request starts a job while no preview is up, and Update
 * polls it, opening the preview on the first success and handing each finished clip to Play.
 * ChooseSmall sets making_ again with the preview still up, so both flags can hold at once; Save
 * is refused until that job ends, Discard is not. The rest of Update paces the decoded frames into
 * a live picture slot.
 */
#include "services/ClipControl.h"

#include <algorithm>
#include <cstdio>

#include "core/Keys.h"
#include "core/Prefs.h"
#include "platform/art/LivePictures.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/ClipService.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "services/ShareControl.h"

using namespace ScreenParts;

ClipControl* ClipControl::instance = nullptr;

namespace {

// "540x960, 1.2 MB": what the player gets at the size shown.
std::string SizeWords(bool small, size_t bytes) {
    // 1,258,291 bytes divided by 1024 twice gives "1.2 MB"; snprintf cuts off anything beyond the
    // buffer.
    char text[48];
    std::snprintf(text, sizeof text, "%s, %.1f MB", small ? "270x480" : "540x960",
                  static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

}  // namespace

void ClipControl::Awake() {
    instance = this;
}

void ClipControl::OnDestroy() {
    // A later Awake may have taken over the pointer, so only the component it still names clears
    // it.
    if (instance == this) instance = nullptr;
}

void ClipControl::Say(const std::string& message) {
    if (ShareControl* notice = ShareControl::instance) notice->Notice(message);
}

bool ClipControl::smallChosen() const {
    return Prefs(scene().services().prefs).Get(Keys::ClipSmall) == 1;
}

bool ClipControl::Request() {
    ClipService* clips = scene().services().clips;
    if (clips == nullptr) {
        Say("NO CLIPS HERE");
        return false;
    }
    // One waits in the preview: that one is seen to first.
    if (previewUp_) return false;
    if (making_) {
        Say("A CLIP IS BEING MADE");
        return false;
    }
    // Calling an empty std::function throws, so an unset score counts as 0 and an unset text as an
    // empty string.
    if (!clips->Start(score ? score() : 0, text ? text() : std::string(), smallChosen())) {
        Say(clips->Poll().message);
        return false;
    }
    making_ = true;
    ShowFill(0);
    Show(progress, true);
    return true;
}

void ClipControl::ChooseSmall(bool small) {
    ClipService* clips = scene().services().clips;
    if (!previewUp_ || making_ || clips == nullptr) return;
    // The choice is stored before the size is compared, so pressing the size already shown still
    // records it for the next clip without making anything.
    Prefs(scene().services().prefs).Set(Keys::ClipSmall, small ? 1 : 0);
    if (small == shownSmall_) return;
    if (!clips->Remake(small)) return;
    making_ = true;
    // No percentage equals -1, so the first progress read in Update is written even when it is 0.
    shownPercent_ = -1;
    ShowChoice(small);
    if (sizeLine != nullptr) sizeLine->SetText(small ? makingSmall : makingFull);
}

void ClipControl::Save() {
    ClipService* clips = scene().services().clips;
    if (!previewUp_ || making_ || clips == nullptr) return;
    const ClipService::Status kept = clips->Keep();
    if (kept.state == ClipService::Status::State::Done) lastPath_ = kept.path;
    Say(kept.message);
    ClosePreview();
}

void ClipControl::Discard() {
    if (!previewUp_) return;
    if (ClipService* clips = scene().services().clips) clips->Discard();
    making_ = false;
    Say(notSaved);
    ClosePreview();
}

void ClipControl::ShowFill(float share) {
    if (progressFill == nullptr) return;
    if (auto* rect = progressFill->GetComponent<UIRect>()) {
        // Keeps the left edge still while the fill grows. With the default box (centre 0.5, width
        // 0.7) the edge is at 0.15; a share of 0.5 gives a width of 0.35 and a centre of 0.325.
        const float w = fillBox[2] * std::clamp(share, 0.0f, 1.0f);
        rect->PlaceByFraction(fillBox[0] - fillBox[2] / 2 + w / 2, fillBox[1]);
        rect->SetSizeByFraction(w, fillBox[3]);
    }
}

// Reads making_ for the SAVE button, so callers must set or clear that flag first.
void ClipControl::ShowChoice(bool small) {
    const auto look = [this](UIButton* button, bool chosen) {
        if (button == nullptr) return;
        if (auto* face = button->gameObject().GetComponent<UIImage>())
            face->color = chosen ? chosenColour : otherColour;
    };
    look(fullButton, !small);
    look(smallButton, small);
    // The size buttons stay up (pressed while a clip is made they do nothing), so that the keys' ring
    // stays on them.
    if (saveButton != nullptr) saveButton->SetInteractable(!making_);
}

void ClipControl::Play(const std::string& path, bool small, size_t bytes) {
    // The file is read and its decoder made by the preview's own thread, not on this frame.
    player_.Open(path);
    shownSmall_ = small;
    // No time left on the current frame makes the new clip's first picture due at once.
    frameLeft_ = 0;
    shownSize_ = SizeWords(small, bytes);
    if (sizeLine != nullptr) sizeLine->SetText(shownSize_);
    ShowChoice(small);
    if (onClipSize) onClipSize(small);
}

void ClipControl::OpenPreview() {
    if (preview == nullptr) return;
    previewUp_ = true;
    shownFor_ = 0;
    if (previewImage != nullptr) previewImage->picture = PICTURE;
    Show(preview, true);
    // On top of every screen: the touches, the keys and the back key are the preview's.
    scene().OpenOnTop(*preview, 2);
    if (onPreviewShown) onPreviewShown();
}

void ClipControl::ClosePreview() {
    player_.Close();
    previewUp_ = false;
    if (preview == nullptr) return;
    scene().CloseOnTop(*preview);
    Show(preview, false);
}

void ClipControl::Update() {
    if (scene().input().keyDown(Key::Clip)) Request();
    ClipService* clips = scene().services().clips;
    if (making_ && clips != nullptr) {
        const ClipService::Status status = clips->Poll();
        const float share =
            status.frames > 0 ? static_cast<float>(status.framesDone) / static_cast<float>(status.frames) : 0;
        // A first clip reports through the bar; one made again from the preview reports in the
        // size line instead.
        if (!previewUp_) {
            if (status.frames > 0) ShowFill(share);
        } else if (status.state == ClipService::Status::State::Making && sizeLine != nullptr &&
                   static_cast<int>(share * 100) != shownPercent_) {
            shownPercent_ = static_cast<int>(share * 100);
            char line[64];
            // shownSmall_ still describes the old clip here, and a clip is only made again at the
            // other size, so the words are picked the opposite way round.
            std::snprintf(line, sizeof line, "%s %d%%", (shownSmall_ ? makingFull : makingSmall).c_str(),
                          static_cast<int>(share * 100));
            sizeLine->SetText(line);
        }
        if (status.state == ClipService::Status::State::Done) {
            making_ = false;
            Show(progress, false);
            if (!previewUp_) OpenPreview();
            Play(status.path, status.small, status.bytes);
        } else if (status.state == ClipService::Status::State::Failed) {
            making_ = false;
            Show(progress, false);
            Say(status.message);
            // The clip shown before stays, at its size.
            if (previewUp_) {
                if (sizeLine != nullptr) sizeLine->SetText(shownSize_);
                ShowChoice(shownSmall_);
            }
        }
    }
    if (!previewUp_) return;
    // Real time: the preview plays while the game stands still.
    const float dt = scene().time().unscaledDeltaTime;
    shownFor_ += dt;
    // shownFor_ restarts only when the preview opens, so a clip made again does not restart the
    // wait; it merely holds the save back until it is done.
    if (keepAfter > 0 && shownFor_ >= keepAfter && !making_) {
        Save();
        return;
    }
    frameLeft_ -= dt;
    if (frameLeft_ > 0 || !player_.isOpen()) return;
    if (player_.failed()) {
        player_.Close();
        if (sizeLine != nullptr) sizeLine->SetText("NO CLIP: IT COULD NOT BE SHOWN");
        return;
    }
    LivePictures* live = scene().services().livePictures;
    if (live == nullptr) return;
    // Decoded away from the frame: a frame not ready yet is asked for again on the next.
    const int ms = player_.TakeNext(live->Slot(PICTURE));
    // frameLeft_ is zero or less by now, so the wait is just this frame's own time: 40 ms gives
    // 0.04, and lateness is not carried over. A result of 0 leaves the next Update free to ask
    // again.
    if (ms > 0) frameLeft_ = std::max(0.0f, frameLeft_) + ms / 1000.0f;
}
