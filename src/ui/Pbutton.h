#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

class GameObject;

// A button that looks pressed: its picture changes and its label sinks a little while it is held.
// Heights are fractions of the screen height: the label sinks by their difference.
class Pbutton : public Component {
public:
    std::string buttonUnpressed;
    std::string buttonPressed;
    GameObject* TextObject = nullptr;
    float pressedHeight = 0.17f;
    float releasedHeight = 0.19f;

    void Awake() override;
    void Pressed();
    void UnPressed();

private:
    void Look(const std::string& picture, float height);
    Tween move_;
    float restY_ = 0;
};
