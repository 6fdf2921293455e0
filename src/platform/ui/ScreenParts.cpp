/*
 * Reads and changes the state of screen pieces, and starts tweens on them, through pointers that
 * may be null. A setter does nothing for a null piece, a getter gives a fallback value, and a
 * tween builder gives an empty tween. Texts are found through GetComponentInChildren, while the
 * button and the UIRect with the opacity must sit on the piece itself.
 */
#include "platform/ui/ScreenParts.h"

#include <cctype>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFade.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace ScreenParts {

void Show(GameObject* o, bool on) {
    if (o != nullptr) o->SetActive(on);
}

// Reads the piece's own flag only, so a piece that is on under a switched-off parent still counts
// as shown.
bool Shown(const GameObject* o) {
    return o != nullptr && o->activeSelf();
}

UIText* TextOf(GameObject* o) {
    if (o == nullptr) return nullptr;
    return o->GetComponentInChildren<UIText>();
}

void SetText(GameObject* o, std::string_view text) {
    if (UIText* t = TextOf(o)) {
        // The comparison lets a caller repeat the same text every frame without SetText running
        // again.
        if (t->text != text) t->SetText(text);
    }
}

std::string Text(const GameObject* o) {
    if (o == nullptr) return {};
    const UIText* t = o->GetComponentInChildren<UIText>();
    return t != nullptr ? t->text : std::string{};
}

void SetScale(GameObject* o, Vector3 scale) {
    if (o != nullptr) o->transform.localScale = scale;
}

Vector3 ScaleOf(const GameObject* o) {
    return o != nullptr ? o->transform.localScale : Vector3{};
}

void SetX(GameObject* o, float x) {
    if (o != nullptr) o->transform.localPosition.x = x;
}

void SetY(GameObject* o, float y) {
    if (o != nullptr) o->transform.localPosition.y = y;
}

void SetXY(GameObject* o, float x, float y) {
    if (o == nullptr) return;
    o->transform.localPosition.x = x;
    o->transform.localPosition.y = y;
}

Vector2 XY(const GameObject* o) {
    if (o == nullptr) return {};
    return {o->transform.localPosition.x, o->transform.localPosition.y};
}

void Enable(GameObject* o, bool on) {
    if (o == nullptr) return;
    if (UIButton* b = o->GetComponent<UIButton>()) b->SetInteractable(on);
}

void SetOpacity(GameObject* o, float opacity) {
    if (o == nullptr) return;
    if (UIRect* r = o->GetComponent<UIRect>()) r->opacity = opacity;
}

// The two fallbacks differ: a missing piece counts as invisible (0), but a piece without a UIRect
// counts as opaque (1), since SetOpacity cannot dim it.
float OpacityOf(const GameObject* o) {
    if (o == nullptr) return 0;
    const UIRect* r = o->GetComponent<UIRect>();
    return r != nullptr ? r->opacity : 1;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    // std::toupper is undefined for negative values other than EOF, and bytes of non-ASCII
    // characters are negative where char is signed, hence the cast to unsigned char first.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

float W(const Scene& scene) {
    return scene.screenSize().x;
}
float H(const Scene& scene) {
    return scene.screenSize().y;
}

Tween MoveX(Scene& scene, GameObject* o, float x, float duration, Ease ease) {
    if (o == nullptr) return {};
    // The end point takes y and z as they are at this call. From (10, 20), MoveX to 50 aims at
    // (50, 20) and a MoveY to 80 built at the same time aims at (10, 80), so a diagonal move needs
    // MoveXY.
    const Vector3 p = o->transform.localPosition;
    return scene.tweens().LocalMove(o->transform, {x, p.y, p.z}, duration).SetEase(ease).SetTarget(o);
}

Tween MoveY(Scene& scene, GameObject* o, float y, float duration, Ease ease) {
    if (o == nullptr) return {};
    const Vector3 p = o->transform.localPosition;
    return scene.tweens().LocalMove(o->transform, {p.x, y, p.z}, duration).SetEase(ease).SetTarget(o);
}

Tween MoveXY(Scene& scene, GameObject* o, Vector2 to, float duration, Ease ease) {
    if (o == nullptr) return {};
    const float z = o->transform.localPosition.z;
    return scene.tweens().LocalMove(o->transform, {to.x, to.y, z}, duration).SetEase(ease).SetTarget(o);
}

Tween ScaleTo(Scene& scene, GameObject* o, Vector3 to, float duration, Ease ease) {
    if (o == nullptr) return {};
    return scene.tweens().Scale(o->transform, to, duration).SetEase(ease).SetTarget(o);
}

// The null check is left to ScaleTo; z is scaled along with x and y.
Tween Uniform(Scene& scene, GameObject* o, float to, float duration, Ease ease) {
    return ScaleTo(scene, o, {to, to, to}, duration, ease);
}

// A piece without a text gives the same empty tween as a missing piece, because TextOf returns
// nullptr for both.
Tween FadeText(Scene& scene, GameObject* o, float to, float duration) {
    UIText* t = TextOf(o);
    if (t == nullptr) return {};
    return UIFade::Text(scene.tweens(), *t, to, duration);
}

Tween FadeGroup(Scene& scene, GameObject* o, float to, float duration) {
    if (o == nullptr) return {};
    UIRect* r = o->GetComponent<UIRect>();
    if (r == nullptr) return {};
    return UIFade::Group(scene.tweens(), *r, to, duration);
}

}  // namespace ScreenParts
