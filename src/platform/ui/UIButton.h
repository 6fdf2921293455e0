#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"

class UIImage;

// A pressable element: its UIRect (widened by hitPadding) is where it takes touches, and the UIImage
// on the same object, if any, shows it pressed and disabled. The event system calls onPress when a
// touch goes down on it, onRelease when that touch goes up, and onClick when it goes up on it too.
class UIButton : public Component {
public:
    std::function<void()> onPress;
    std::function<void()> onRelease;
    std::function<void()> onClick;

    // Shown while pressed; empty keeps the picture and uses pressedTint instead.
    std::string pressedPicture;
    Color pressedTint{0.82f, 0.82f, 0.82f, 1};
    // Multiplied into the image while the button is not interactable.
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.7f};
    // Extra screen pixels around the rectangle that still count as the button (for small buttons
    // under a thumb).
    float hitPadding = 0;

    void Awake() override;
    void OnDisable() override;

    bool interactable() const { return interactable_; }
    // A button that is not interactable still blocks touches but does nothing.
    void SetInteractable(bool on);
    bool pressed() const { return pressed_; }
    bool HitTest(Vector2 screenPoint) const;
    // The tint the image is drawn with now (pressed or disabled looks applied).
    Color DisplayTint(Color imageColor) const;

    // Called by the event system.
    void Press();
    // clicked: the touch went up on this button (a touch that became a drag releases without a click).
    void Release(bool clicked);
    // The button went away or was switched off: back to normal without any action, as the actions may
    // reach objects that are going away with it.
    void CancelPress();

private:
    void ShowPressed(bool on);

    UIImage* image_ = nullptr;
    std::string normalPicture_;
    bool interactable_ = true;
    bool pressed_ = false;
};
