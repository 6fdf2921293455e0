#include "ui/KeyChoice.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace {

const Color MARK = Color::FromHex("#FFF3B070");
constexpr float MARK_GROWTH = 1.12f;
// Of the button's shorter side.
constexpr float MARK_CORNERS = 0.25f;

}  // namespace

const void* KeyChoice::actedScene_ = nullptr;
long long KeyChoice::actedFrame_ = -1;

bool KeyChoice::Up(int i) const {
    if (i < 0 || i >= static_cast<int>(buttons.size())) return false;
    const GameObject* b = buttons[static_cast<size_t>(i)];
    if (b == nullptr || !b->activeInHierarchy()) return false;
    const auto* button = b->GetComponent<UIButton>();
    return button != nullptr && button->interactable();
}

int KeyChoice::InSamePlace(int i) const {
    const auto* rect = buttons[static_cast<size_t>(i)] != nullptr
                           ? buttons[static_cast<size_t>(i)]->GetComponent<UIRect>()
                           : nullptr;
    if (rect == nullptr) return -1;
    const Vector2 at = rect->ScreenPosition();
    for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
        if (k == i || !Up(k)) continue;
        const auto* r = buttons[static_cast<size_t>(k)]->GetComponent<UIRect>();
        if (r == nullptr) continue;
        const Vector2 other = r->ScreenPosition();
        if (std::abs(other.x - at.x) < 1 && std::abs(other.y - at.y) < 1) return k;
    }
    return -1;
}

GameObject* KeyChoice::chosen() const {
    return Up(index_) ? buttons[static_cast<size_t>(index_)] : nullptr;
}

void KeyChoice::Mark(int i) {
    // The highlight is a light layer over the button, made when the keys first reach it.
    if (marks_.size() != buttons.size()) marks_.assign(buttons.size(), nullptr);
    for (size_t k = 0; k < marks_.size(); ++k) {
        if (marks_[k] != nullptr) marks_[k]->SetActive(static_cast<int>(k) == i);
    }
    index_ = i;
    if (i < 0 || marks_[static_cast<size_t>(i)] != nullptr) return;
    GameObject* b = buttons[static_cast<size_t>(i)];
    const auto* rect = b->GetComponent<UIRect>();
    GameObject& mark = scene().CreateObject("KeyMark", &b->transform);
    // A little larger than the button, so that it rings it.
    const Vector2 size = (rect != nullptr ? rect->size : Vector2{100, 100}) * MARK_GROWTH;
    mark.AddComponent<UIRect>(size);
    auto* image = mark.AddComponent<UIImage>();
    image->color = MARK;
    image->cornerRadius = MARK_CORNERS * std::min(size.x, size.y);
    image->raycastTarget = false;
    marks_[static_cast<size_t>(i)] = &mark;
}

void KeyChoice::Press(int i) {
    if (!Up(i)) return;
    auto* button = buttons[static_cast<size_t>(i)]->GetComponent<UIButton>();
    if (button->onClick) button->onClick();
}

void KeyChoice::OnDestroy() {
    // A scene made later at the same address must not find this one's last key press.
    if (actedScene_ == &scene()) actedScene_ = nullptr;
}

void KeyChoice::OnDisable() {
    if (index_ >= 0) Mark(-1);
    wasOnTop_ = false;
}

void KeyChoice::Update() {
    const bool top = onTop && onTop();
    // A screen that comes back starts without a highlight, as a touch player left it.
    if (top != wasOnTop_ && index_ >= 0) Mark(-1);
    wasOnTop_ = top;
    if (!top) return;
    // A toggle swaps its button for the one of its other value in the same place: the ring goes over.
    if (index_ >= 0 && !Up(index_)) Mark(InSamePlace(index_));
    const long long frame = scene().time().frameCount;
    if (frame == actedFrame_ && &scene() == actedScene_) return;
    const Input& input = scene().input();
    const int n = static_cast<int>(buttons.size());
    int step = 0;
    if (input.keyDown(Key::Right) || input.keyDown(Key::Down)) step = 1;
    if (input.keyDown(Key::Left) || input.keyDown(Key::Up)) step = -1;
    if (step != 0 && n > 0) {
        actedScene_ = &scene();
        actedFrame_ = frame;
        int i = index_;
        if (i < 0) i = step > 0 ? -1 : n;
        for (int tries = 0; tries < n; ++tries) {
            i = (i + step + n) % n;
            if (Up(i)) {
                Mark(i);
                break;
            }
        }
        return;
    }
    if (!input.keyDown(Key::Enter)) return;
    actedScene_ = &scene();
    actedFrame_ = frame;
    if (index_ >= 0) {
        Press(index_);
        return;
    }
    if (Up(mainButton)) {
        Press(mainButton);
        return;
    }
    // The main button's other look (BACK to the game over rather than to the level screen).
    if (mainButton >= 0 && mainButton < n) {
        if (const int twin = InSamePlace(mainButton); twin >= 0) {
            Press(twin);
            return;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (Up(i)) {
            Press(i);
            return;
        }
    }
}
