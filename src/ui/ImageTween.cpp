/*
 * Steps a UIImage through the FLAGS names with a timer that renews itself: OnEnable shows a flag
 * at once, and Next queues the following one until OnDisable cancels it.
 */
#include "ui/ImageTween.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/UIImage.h"
#include "ui/GUIControl.h"

const char* ImageTween::FlagAt(int i) {
    if (i < 0 || i >= static_cast<int>(FLAGS.size())) return "IND";
    return FLAGS[static_cast<size_t>(i)];
}

void ImageTween::OnEnable() {
    // Drops a pending step, so that two chains never run together.
    CancelInvoke();
    Next();
}

void ImageTween::OnDisable() {
    CancelInvoke();
}

void ImageTween::Next() {
    if (image_ == nullptr) image_ = gameObject().GetComponent<UIImage>();
    // A flag without a picture leaves the last one showing.
    if (const std::string* picture = GUIControl::FindStorePicture(FlagAt(position)); picture && image_) {
        image_->picture = *picture;
    }
    position = (position + 1) % static_cast<int>(FLAGS.size());
    Invoke("Next", STEP, [this] { Next(); });
}
