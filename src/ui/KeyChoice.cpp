#include "ui/KeyChoice.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace {

// The chosen button is ringed in gold just outside its edges; a light layer over it made it look
// washed out, like a button that cannot be pressed.
const Color RING = Color::FromHex("#FFD23F");
// The ring's width and its gap from the button, in screen pixels.
constexpr float RING_WIDTH = 8;
constexpr float RING_GAP = 4;
// A button across the way counts this many times its sideways distance against it.
constexpr float ACROSS_WEIGHT = 2;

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
    const Vector2 size = rect != nullptr ? rect->size : Vector2{100, 100};
    GameObject& mark = scene().CreateObject("KeyMark", &b->transform);
    mark.AddComponent<UIRect>(size);
    // Four bars around the button, clear of its face.
    const float out = RING_GAP + RING_WIDTH / 2;
    const float w = size.x + 2 * (RING_GAP + RING_WIDTH);
    const float h = size.y + 2 * (RING_GAP + RING_WIDTH);
    const struct {
        Vector2 at, size;
    } bars[] = {{{0, size.y / 2 + out}, {w, RING_WIDTH}},
                {{0, -size.y / 2 - out}, {w, RING_WIDTH}},
                {{-size.x / 2 - out, 0}, {RING_WIDTH, h}},
                {{size.x / 2 + out, 0}, {RING_WIDTH, h}}};
    for (const auto& bar : bars) {
        GameObject& side = scene().CreateObject("Ring", &mark.transform);
        side.AddComponent<UIRect>(bar.size);
        side.transform.localPosition = {bar.at.x, bar.at.y, 0};
        auto* image = side.AddComponent<UIImage>();
        image->color = RING;
        image->cornerRadius = RING_WIDTH / 2;
        image->raycastTarget = false;
    }
    marks_[static_cast<size_t>(i)] = &mark;
}

int KeyChoice::Toward(Vector2 direction) const {
    const int n = static_cast<int>(buttons.size());
    // Nothing chosen yet: the first key only shows where the keys start, the first (or last) button.
    if (!Up(index_)) {
        const bool forward = direction.x > 0 || direction.y < 0;
        for (int k = 0; k < n; ++k) {
            const int i = forward ? k : n - 1 - k;
            if (Up(i)) return i;
        }
        return -1;
    }
    const auto* from = buttons[static_cast<size_t>(index_)]->GetComponent<UIRect>();
    if (from == nullptr) return index_;
    const Vector2 at = from->ScreenPosition();
    // The nearest button that way; past the last one the ring comes round from the far side, to the
    // farthest button the other way.
    int best = index_;
    float bestScore = 0;
    int wrap = index_;
    float wrapScore = 0;
    for (int k = 0; k < n; ++k) {
        if (k == index_ || !Up(k)) continue;
        const auto* r = buttons[static_cast<size_t>(k)]->GetComponent<UIRect>();
        if (r == nullptr) continue;
        const Vector2 d = r->ScreenPosition() - at;
        const float along = d.x * direction.x + d.y * direction.y;
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // Only buttons that lie more that way (or the other way) than across it.
        if (std::abs(along) <= 1 || across > std::abs(along) * ACROSS_WEIGHT) continue;
        if (along > 0) {
            const float score = along + ACROSS_WEIGHT * across;
            if (best == index_ || score < bestScore) {
                best = k;
                bestScore = score;
            }
        } else {
            // The farther back the better; sideways counts less here.
            const float score = along + across / ACROSS_WEIGHT;
            if (wrap == index_ || score < wrapScore) {
                wrap = k;
                wrapScore = score;
            }
        }
    }
    return best != index_ ? best : wrap;
}

void KeyChoice::Press(int i) {
    if (!Up(i)) return;
    auto* button = buttons[static_cast<size_t>(i)]->GetComponent<UIButton>();
    if (button->onClick) button->onClick();
}

void KeyChoice::MoveRingTo(const GameObject* button) {
    if (!Up(index_)) return;
    const auto at = std::find(buttons.begin(), buttons.end(), button);
    if (at != buttons.end() && Up(static_cast<int>(at - buttons.begin())))
        Mark(static_cast<int>(at - buttons.begin()));
}

void KeyChoice::HideRing() {
    if (index_ >= 0) Mark(-1);
}

void KeyChoice::OnDestroy() {
    // A scene made later at the same address must not find this one's last key press.
    if (actedScene_ == &scene()) actedScene_ = nullptr;
}

void KeyChoice::OnDisable() {
    if (index_ >= 0) Mark(-1);
    wasOnTop_ = false;
}

bool KeyChoice::OnTheTopScreen() const {
    // While a screen is on top of the others the keys are its own, as the touches are.
    const GameObject* screen = scene().TopScreen();
    if (screen == nullptr) return true;
    for (const GameObject* b : buttons) {
        if (b != nullptr && b->transform.IsUnder(screen->transform)) return true;
    }
    return false;
}

void KeyChoice::Update() {
    const bool top = onTop && onTop() && OnTheTopScreen();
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
    // Screen directions, y up: the arrows move to the nearest button that way.
    Vector2 direction{0, 0};
    if (input.keyDown(Key::Right)) direction = {1, 0};
    if (input.keyDown(Key::Left)) direction = {-1, 0};
    if (input.keyDown(Key::Up)) direction = {0, 1};
    if (input.keyDown(Key::Down)) direction = {0, -1};
    if ((direction.x != 0 || direction.y != 0) && n > 0) {
        actedScene_ = &scene();
        actedFrame_ = frame;
        if (const int i = Toward(direction); i >= 0 && i != index_) Mark(i);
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
