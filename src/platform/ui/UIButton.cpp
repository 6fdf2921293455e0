/*
 * Keeps a button's pressed state and turns it into a look and callbacks. Press and Release run the
 * actions, while CancelPress only restores the look. All three check pressed_ first, so repeated
 * calls do nothing.
 */
#include "platform/ui/UIButton.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

void UIButton::Awake() {
    image_ = gameObject().GetComponent<UIImage>();
}

void UIButton::OnDisable() {
    // A hidden or destroyed button must not be released later by a touch that pressed it.
    if (UICanvas* canvas = UICanvas::Of(gameObject())) {
        // Clears the button from the event system's held touches, so that lifting the finger finds
        // nothing to release.
        if (UIEventSystem* events = canvas->gameObject().GetComponent<UIEventSystem>()) events->Forget(this);
    }
    CancelPress();
}

void UIButton::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) CancelPress();
}

bool UIButton::HitTest(Vector2 screenPoint) const {
    const UIRect* rect = gameObject().GetComponent<UIRect>();
    return rect != nullptr && rect->ContainsScreenPoint(screenPoint, hitPadding);
}

// Disabled wins over pressed. Tints multiply channel by channel: an image alpha of 0.5 with the
// default disabledTint gives 0.35.
Color UIButton::DisplayTint(Color c) const {
    auto times = [](Color a, Color b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; };
    if (!interactable_) return times(c, disabledTint);
    if (pressed_ && pressedPicture.empty()) return times(c, pressedTint);
    return c;
}

void UIButton::ShowPressed(bool on) {
    if (image_ == nullptr || pressedPicture.empty()) return;
    if (on) {
        // Saved at each press, so a picture changed between presses is the one restored. The
        // pressed_ check in Press keeps a second finger from saving the pressed picture as the
        // normal one.
        normalPicture_ = image_->picture;
        image_->picture = pressedPicture;
    } else {
        image_->picture = normalPicture_;
    }
}

void UIButton::Press() {
    if (!interactable_ || pressed_) return;
    pressed_ = true;
    ShowPressed(true);
    if (onPress) onPress();
}

void UIButton::Release(bool clicked) {
    if (!pressed_) return;
    // Cleared before the callbacks, so an onRelease that disables the button finds no press left
    // to cancel.
    pressed_ = false;
    ShowPressed(false);
    if (onRelease) onRelease();
    // The release action may have switched the button off.
    if (clicked && interactable_ && isActiveAndEnabled() && onClick) onClick();
}

void UIButton::CancelPress() {
    if (!pressed_) return;
    pressed_ = false;
    ShowPressed(false);
}
