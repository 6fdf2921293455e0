#include "autoplay/TutorialAutoPlayer.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"
#include "tutorial/TutGUI.h"

namespace {

// The hand's swipe rises this far up the screen, as the game reads a swipe.
constexpr float SWIPE_FROM = 0.3f;
constexpr float SWIPE_RISE = 0.25f;

bool SwipeShown(const TutGUI& gui) {
    return gui.SwipeIcon != nullptr && gui.SwipeIcon->activeInHierarchy();
}

}  // namespace

bool TutorialAutoPlayer::Busy() const {
    const TutGUI* gui = TutGUI::instance;
    return gui != nullptr && (gui->IsTapButtonUp() || SwipeShown(*gui) || gui->ShownPicture() != nullptr);
}

void TutorialAutoPlayer::LateUpdate() {
    const TutGUI* gui = TutGUI::instance;
    const double now = scene().time().unscaledTime;
    // The run tap the lesson asks for (-1) is the field hand's to time, unless the lesson has stopped
    // the game for it: then the field stands still, and so would its hand.
    const bool fieldWaits = scene().time().timeScale <= 0;
    const bool tap = gui != nullptr && gui->IsTapButtonUp() && (gui->state() != -1 || fieldWaits);
    const bool swipe = gui != nullptr && SwipeShown(*gui);
    if (!tap && !swipe) {
        since_ = -1;
        return;
    }
    if (since_ < 0 || seenState_ != gui->state()) {
        since_ = now;
        seenState_ = gui->state();
        return;
    }
    if (now - since_ < readTime) return;
    since_ = -1;
    Input& input = scene().input();
    const Vector2 size = scene().screenSize();
    if (swipe) {
        const Vector2 from{size.x * 0.5f, size.y * SWIPE_FROM};
        input.QueueTouch({TouchEvent::Phase::Down, from, 0});
        input.QueueTouch({TouchEvent::Phase::Up, Vector2{from.x, from.y + size.y * SWIPE_RISE}, 0});
        return;
    }
    const auto* rect = gui->tapButton->GetComponent<UIRect>();
    const Vector2 at = rect != nullptr ? rect->ScreenPosition() : Vector2{size.x * 0.5f, size.y * 0.5f};
    input.QueueTouch({TouchEvent::Phase::Down, at, 0});
    input.QueueTouch({TouchEvent::Phase::Up, at, 0});
}
