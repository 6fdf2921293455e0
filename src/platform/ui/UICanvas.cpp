#include "platform/ui/UICanvas.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/GuiBehaviour.h"
#include "platform/ui/UIRect.h"

namespace {

void ResizeTree(Transform& t, Vector2 oldSize, Vector2 newSize) {
    for (Transform* child : t.children()) {
        if (UIRect* r = child->gameObject().GetComponent<UIRect>()) r->OnScreenResized(oldSize, newSize);
        ResizeTree(*child, oldSize, newSize);
    }
}

}  // namespace

void UICanvas::Awake() {
    // Screen pixels are the canvas's own units: it sits at the origin, unscaled and unrotated.
    transform().localPosition = {};
    transform().localScale = {1, 1, 1};
    transform().localEulerAngles = {};
    size_ = scene().screenSize();
    guis_.reserve(16);
}

void UICanvas::Update() {
    SyncScreenSize();
}

void UICanvas::OnDestroy() {
    // Widgets outside the tree may outlive the canvas: they must not reach back into it.
    for (GuiBehaviour* w : guis_) w->ForgetCanvas(this);
    guis_.clear();
}

UICanvas* UICanvas::Of(const GameObject& object) {
    for (const Transform* t = &object.transform; t != nullptr; t = t->parent()) {
        if (UICanvas* c = t->gameObject().GetComponent<UICanvas>()) return c;
    }
    return nullptr;
}

void UICanvas::SyncScreenSize() {
    const Vector2 now = scene().screenSize();
    if (now == size_) return;
    Resize(now);
}

void UICanvas::Resize(Vector2 newSize) {
    const Vector2 oldSize = size_;
    size_ = newSize;
    ResizeTree(transform(), oldSize, newSize);
}

void UICanvas::AddGui(GuiBehaviour* widget) {
    if (widget == nullptr || std::find(guis_.begin(), guis_.end(), widget) != guis_.end()) return;
    guis_.push_back(widget);
}

void UICanvas::RemoveGui(GuiBehaviour* widget) {
    std::erase(guis_, widget);
}

bool UICanvas::RunsGui() const {
    return std::any_of(guis_.begin(), guis_.end(),
                       [](const GuiBehaviour* w) { return w != nullptr && w->isActiveAndEnabled(); });
}

void UICanvas::RunGuiPass(Gui& gui) {
    // A widget may hide itself or another from its OnGUI: walk by index and re-check each one.
    for (size_t i = 0; i < guis_.size(); ++i) {
        GuiBehaviour* w = guis_[i];
        if (w != nullptr && w->isActiveAndEnabled()) w->OnGUI(gui);
    }
}
