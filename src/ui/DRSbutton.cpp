/*
 * Ties the button's press and release to one Look call, which swaps the picture and slides the
 * label between two heights.
 */
#include "ui/DRSbutton.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"

namespace {

// The label's height on the screen, pressed and released, as a fraction of the screen height.
constexpr float PRESSED_LABEL_Y = 0.45f;
constexpr float RELEASED_LABEL_Y = 0.47f;
constexpr float LABEL_MOVE = 0.03f;

}  // namespace

void DRSbutton::Awake() {
    if (auto* button = gameObject().GetComponent<UIButton>()) {
        button->onPress = [this] { Pressed(); };
        button->onRelease = [this] { UnPressed(); };
    }
}

void DRSbutton::Pressed() {
    Look(buttonPressed, PRESSED_LABEL_Y);
}

void DRSbutton::UnPressed() {
    Look(buttonUnpressed, RELEASED_LABEL_Y);
}

void DRSbutton::Look(const std::string& picture, float labelY) {
    // An empty picture name leaves the present picture as it is.
    if (auto* image = gameObject().GetComponent<UIImage>(); image != nullptr && !picture.empty())
        image->picture = picture;
    if (TextObject == nullptr) return;
    Vector3 to = TextObject->transform.localPosition;
    // The height is absolute and not a step from the present one, so quick taps cannot make the
    // label drift. On a screen 1000 high it moves between 470 and 450.
    to.y = labelY * scene().screenSize().y;
    scene().tweens().LocalMove(TextObject->transform, to, LABEL_MOVE).SetTarget(TextObject);
}
