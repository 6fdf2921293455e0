/*
 * Finds the card resting in the middle of a strip and shows it enlarged. Drags, steps and jumps
 * set shouldUpdate; Update then asks the window each frame until it reports a card, and passes
 * that to the derived class's Centre. MarkCentred records the card in oldChild and ends the
 * search.
 */
#include "store/StoreStrip.h"

#include <algorithm>

#include "core/MotionSetting.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScrollStrip.h"

void StoreStrip::Update() {
    if (!shouldUpdate || touchRect == nullptr || touchRect->content == nullptr) return;
    if (Transform* next = window_.NewCentre(*touchRect->content, oldChild)) Centre(*next);
}

void StoreStrip::Step(int direction) {
    if (touchRect == nullptr || oldChild == nullptr) return;
    Transform* next = nullptr;
    bool passed = false;
    const auto pick = [&](GameObject* o) {
        if (next != nullptr || !o->activeSelf()) return;
        // Tested before the comparison below, so the centred card itself is not picked. With A
        // centred, B hidden and C shown, Step(1) passes A, skips B and takes C. Past the last
        // shown card next stays null and the strip does not move.
        if (passed) next = &o->transform;
        if (&o->transform == oldChild) passed = true;
    };
    if (direction > 0) {
        std::for_each(items_.begin(), items_.end(), pick);
    } else {
        std::for_each(items_.rbegin(), items_.rend(), pick);
    }
    if (next == nullptr) return;
    touchRect->CenterOn(*next, true);
    shouldUpdate = true;
}

void StoreStrip::LayWindow() {
    window_ = CentreWindow::AroundMiddle(scene().screenSize().x, deltaX);
    // Copies for reading: Update works with window_, so changing minX or maxX does not move the
    // window.
    minX = window_.minX;
    maxX = window_.maxX;
}

Transform* StoreStrip::ShownItemWhere(const std::function<bool(const GameObject&)>& is) const {
    for (GameObject* item : items_) {
        if (item->activeSelf() && is(*item)) return &item->transform;
    }
    return nullptr;
}

void StoreStrip::CentreOnItem(Transform* item) {
    if (touchRect == nullptr) return;
    if (item == nullptr) item = ShownItemWhere([](const GameObject&) { return true; });
    if (item == nullptr) return;
    touchRect->CenterOn(*item, false);
    shouldUpdate = true;
}

void StoreStrip::MarkCentred(Transform& item) {
    if (oldChild != nullptr) {
        // The old card is restored before the new one is hidden, so marking the same card twice
        // still leaves it hidden. oldChild must be null or a living card here.
        if (auto* image = oldChild->gameObject().GetComponent<UIImage>()) image->opacity = 1;
    }
    if (auto* image = item.gameObject().GetComponent<UIImage>()) image->opacity = 0;
    oldChild = &item;
    shouldUpdate = false;
}

void StoreStrip::PopMainPicture() {
    if (mainGuy == nullptr || oldChild == nullptr) return;
    Transform& t = mainGuy->transform();
    // An earlier pop still running would go on writing the scale set below.
    scene().tweens().KillTarget(&mainGuy->gameObject());
    // With REDUCE MOTION the picture is at its size at once.
    t.localScale = {popFrom, popFrom, 1};
    scene()
        .tweens()
        .Scale(t, {1, 1, 1}, MotionTime(scene(), popSeconds))
        .SetEase(Ease::OutElastic)
        .SetUpdate(true)
        .SetTarget(&mainGuy->gameObject());
    // The picture comes from oldChild, so MarkCentred has to run before this method.
    if (const auto* image = oldChild->gameObject().GetComponent<UIImage>()) mainGuy->picture = image->picture;
}

void StoreStrip::FadeInMainPicture(GameObject* target, float seconds) {
    if (mainGuy == nullptr) return;
    // Starts from the current opacity, so a caller wanting a visible fade lowers it first. The
    // strip and its picture must outlive the tween, which reaches both through this.
    scene()
        .tweens()
        .Float([this] { return mainGuy->opacity; }, [this](float v) { mainGuy->opacity = v; }, 1, seconds)
        .SetTarget(target)
        .SetUpdate(true);
}
