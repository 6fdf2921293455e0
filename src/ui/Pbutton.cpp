#include "ui/Pbutton.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"

namespace {

constexpr float LABEL_MOVE = 0.03f;

}  // namespace

void Pbutton::Awake() {
    if (TextObject != nullptr) restY_ = TextObject->transform.localPosition.y;
    if (auto* button = gameObject().GetComponent<UIButton>()) {
        button->onPress = [this] { Pressed(); };
        button->onRelease = [this] { UnPressed(); };
    }
}

void Pbutton::Look(const std::string& picture, float height) {
    if (auto* image = gameObject().GetComponent<UIImage>(); image != nullptr && !picture.empty()) {
        image->picture = picture;
    }
    move_.Kill();
    // The label sits at its resting place when released and sinks by the difference when pressed,
    // wherever the button stands on the screen.
    const float sink = (height - releasedHeight) * ScreenParts::H(scene());
    move_ = ScreenParts::MoveY(scene(), TextObject, restY_ + sink, LABEL_MOVE);
}

void Pbutton::Pressed() {
    Look(buttonPressed, pressedHeight);
}

void Pbutton::UnPressed() {
    Look(buttonUnpressed, releasedHeight);
}
