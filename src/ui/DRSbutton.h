#pragma once

#include <string>

#include "platform/runtime/Component.h"

class GameObject;

// Gives an offer button its pressed look: the pressed picture, and its label a little lower.
class DRSbutton : public Component {
public:
    std::string buttonUnpressed;
    std::string buttonPressed;
    GameObject* TextObject = nullptr;

    void Awake() override;
    void Pressed();
    void UnPressed();

private:
    void Look(const std::string& picture, float labelY);
};
