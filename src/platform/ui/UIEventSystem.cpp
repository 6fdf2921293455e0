#include "platform/ui/UIEventSystem.h"

#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScrollStrip.h"
#include "platform/ui/UIText.h"

namespace {

template <class T>
T* Live(const GameObject& o) {
    T* c = o.GetComponent<T>();
    return c != nullptr && c->enabled() ? c : nullptr;
}

// Does this element itself take a touch at the point?
bool TakesTouch(const GameObject& o, const UIRect& rect, Vector2 p) {
    const UIImage* image = Live<UIImage>(o);
    if (const UIButton* button = Live<UIButton>(o)) {
        // A button with no image is an invisible touch area; one with a faded-out image is gone.
        if (image == nullptr || image->VisibleAlpha() > 0) return button->HitTest(p);
    }
    if (Live<UIScrollStrip>(o) != nullptr && rect.ContainsScreenPoint(p)) return true;
    if (image != nullptr && image->raycastTarget && image->VisibleAlpha() > 0 &&
        rect.ContainsScreenPoint(p)) {
        return true;
    }
    if (const UIText* text = Live<UIText>(o)) {
        if (text->raycastTarget && text->VisibleAlpha() > 0 && !text->text.empty() &&
            rect.ContainsScreenPoint(p)) {
            return true;
        }
    }
    return false;
}

// Reverse drawing order: children last to first, then the element itself.
GameObject* Topmost(const Transform& t, Vector2 p) {
    const GameObject& o = t.gameObject();
    if (!o.activeSelf() || o.destroyed()) return nullptr;
    const UIRect* rect = o.GetComponent<UIRect>();
    if (rect != nullptr && rect->opacity <= 0) return nullptr;
    const bool clipped = rect != nullptr && rect->clipChildren && !rect->ContainsScreenPoint(p);
    if (!clipped) {
        const auto& children = t.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (GameObject* hit = Topmost(**it, p)) return hit;
        }
    }
    if (rect != nullptr && TakesTouch(o, *rect, p)) return const_cast<GameObject*>(&o);
    return nullptr;
}

}  // namespace

void UIEventSystem::Update() {
    Process();
}

void UIEventSystem::OnDisable() {
    for (Pointer& p : pointers_) {
        if (p.button != nullptr) p.button->CancelPress();
        if (p.strip != nullptr) p.strip->EndDrag();
        p = Pointer{};
    }
}

GameObject* UIEventSystem::Raycast(Vector2 screenPoint) const {
    // A screen on top takes the touches alone: nothing beside or under it is reached.
    if (const GameObject* top = scene().TopScreen()) {
        return top->transform.IsUnder(transform()) ? Topmost(top->transform, screenPoint) : nullptr;
    }
    const auto& children = transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (GameObject* hit = Topmost(**it, screenPoint)) return hit;
    }
    return nullptr;
}

void UIEventSystem::Targets(GameObject* hit, UIButton*& button, UIScrollStrip*& strip) const {
    button = nullptr;
    strip = nullptr;
    bool blockedBelowButton = false;
    for (Transform* t = hit != nullptr ? &hit->transform : nullptr; t != nullptr && t != &transform();
         t = t->parent()) {
        GameObject& o = t->gameObject();
        if (button == nullptr && !blockedBelowButton) {
            if (UIButton* b = Live<UIButton>(o)) {
                if (b->interactable()) button = b;
                // A disabled button swallows the touch: nothing further up is pressed.
                blockedBelowButton = true;
            }
        }
        if (strip == nullptr) strip = Live<UIScrollStrip>(o);
    }
}

bool UIEventSystem::IsOverInteractable(Vector2 screenPoint) const {
    // While a screen is on top no touch is the game's.
    if (scene().TopScreen() != nullptr) return true;
    UIButton* button = nullptr;
    UIScrollStrip* strip = nullptr;
    Targets(Raycast(screenPoint), button, strip);
    return button != nullptr || strip != nullptr;
}

UIEventSystem::Pointer* UIEventSystem::Find(int finger) {
    for (Pointer& p : pointers_) {
        if (p.held && p.finger == finger) return &p;
    }
    return nullptr;
}

void UIEventSystem::Forget(const UIButton* button) {
    for (Pointer& p : pointers_) {
        if (p.button == button) p.button = nullptr;
    }
}

void UIEventSystem::Forget(const UIScrollStrip* strip) {
    for (Pointer& p : pointers_) {
        if (p.strip == strip) p.strip = nullptr;
    }
}

void UIEventSystem::Process() {
    const Scene& s = scene();
    if (processedFrame_ == s.time().frameCount) return;
    processedFrame_ = s.time().frameCount;
    if (UICanvas* canvas = gameObject().GetComponent<UICanvas>()) canvas->SyncScreenSize();

    Input& input = scene().input();
    // A held touch that moved since the last frame (its position is the device's latest).
    if (input.touching()) {
        if (Pointer* p = Find(lastDownFinger_)) Drag(*p, input.touchPosition());
    }
    for (const TouchEvent& e : input.touches()) {
        if (e.phase == TouchEvent::Phase::Down) {
            TouchDown(e.finger, e.position);
        } else {
            TouchUp(e.finger, e.position);
        }
    }
}

void UIEventSystem::TouchDown(int finger, Vector2 at) {
    // A finger that goes down again without an up in between starts afresh.
    if (Pointer* stale = Find(finger)) TouchUp(finger, stale->down);
    Pointer* slot = nullptr;
    for (Pointer& p : pointers_) {
        if (!p.held) {
            slot = &p;
            break;
        }
    }
    // More fingers than slots: the extra ones are not UI touches.
    if (slot == nullptr) return;
    UIButton* button = nullptr;
    UIScrollStrip* strip = nullptr;
    Targets(Raycast(at), button, strip);
    *slot = Pointer{true, finger, at, button, strip, false};
    lastDownFinger_ = finger;
    if (button != nullptr) button->Press();
}

void UIEventSystem::Drag(Pointer& p, Vector2 at) {
    if (p.strip == nullptr) return;
    if (!p.dragging) {
        if (std::fabs(at.x - p.down.x) < dragThreshold) return;
        p.dragging = true;
        // The press becomes a drag: the button lets go without a click.
        if (p.button != nullptr) p.button->Release(false);
        p.button = nullptr;
        if (p.strip != nullptr) p.strip->BeginDrag(p.down.x);
    }
    if (p.strip != nullptr) p.strip->DragTo(at.x);
}

void UIEventSystem::TouchUp(int finger, Vector2 at) {
    Pointer* p = Find(finger);
    if (p == nullptr) return;
    // The last stretch of a drag arrives with the up.
    if (p->dragging || p->strip != nullptr) Drag(*p, at);
    // Copy out first: the actions may show, hide or destroy anything, this system included.
    Pointer done = *p;
    *p = Pointer{};
    if (done.strip != nullptr && done.dragging) done.strip->EndDrag();
    if (done.button == nullptr) return;
    UIButton* overNow = nullptr;
    UIScrollStrip* ignored = nullptr;
    Targets(Raycast(at), overNow, ignored);
    done.button->Release(overNow == done.button);
}
