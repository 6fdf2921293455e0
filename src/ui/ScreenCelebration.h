#pragma once

#include "platform/runtime/Component.h"

class GameObject;

// The screen's side of a celebration made in the world: while the object carrying it lives, its
// layer over the screens (confetti, falling coins) is shown.
class ScreenCelebration : public Component {
public:
    // Shows the layer at once when this is already live (the usual case: it is set just after the
    // object is made).
    void SetLayer(GameObject* layer);

    void OnEnable() override;
    void OnDisable() override;

private:
    GameObject* layer_ = nullptr;
};
