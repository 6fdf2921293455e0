/*
 * Takes a copy of the screen and shows it as a small centred preview. SetState(1) or the picture
 * key starts Capture, a coroutine that hides the old preview, waits for the pending copy, puts its
 * picture in the image and hides it all again after SHOW_TIME. keep_ carries the key's wish to
 * save the picture across that wait.
 */
#include "services/ScreenShot.h"

#include <utility>

#include "platform/art/LivePictures.h"
#include "platform/render/ScreenCapture.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "services/ShareControl.h"

using namespace ScreenParts;

// Stopping the running coroutine keeps an earlier hide timer from closing the new preview. A
// number other than 1 shows it with no timer.
void ScreenShot::SetState(int n) {
    Show(shown, true);
    StopAllCoroutines();
    if (n == 1) StartCoroutine(Capture());
}

void ScreenShot::Update() {
    if (!scene().input().keyDown(Key::Picture)) return;
    keep_ = true;
    SetState(1);
}

void ScreenShot::OnDestroy() {
    if (ScreenCapture* capture = scene().services().capture) capture->Cancel();
}

Routine ScreenShot::Capture() {
    Scene& s = scene();
    // The frame is the preview's white border: it comes with the copy, never into it, and neither does
    // the preview of an earlier copy.
    Show(Frame, false);
    if (image != nullptr) Show(&image->gameObject(), false);
    ScreenCapture* capture = s.services().capture;
    LivePictures* live = s.services().livePictures;
    if (capture != nullptr && live != nullptr) {
        capture->Request(live->Slot(PICTURE));
        co_await WaitUntil{[capture] { return !capture->Pending(); }};
        ++captures_;
        // Reading and clearing keep_ together means that the next copy, if asked for through
        // SetState alone, is not saved.
        if (std::exchange(keep_, false)) {
            if (ShareSheet* sheet = s.services().share) {
                const ShareSheet::Outcome saved = sheet->SavePicture(live->Slot(PICTURE));
                if (ShareControl* notice = ShareControl::instance) notice->Notice(saved.message);
            }
        }
        if (image != nullptr) {
            image->picture = PICTURE;
            image->preserveAspect = true;
            if (auto* rect = image->gameObject().GetComponent<UIRect>()) {
                rect->PlaceByFraction(0.5f, 0.5f);
                rect->SetSizeByFraction(previewScale, previewScale);
            }
        }
    }
    if (image != nullptr) Show(&image->gameObject(), true);
    // Without a capture service the frame still appears if the image holds an earlier copy.
    Show(Frame, image != nullptr && image->picture == PICTURE);
    co_await WaitForSeconds{SHOW_TIME};
    Show(shown, false);
}
