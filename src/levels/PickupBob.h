#pragma once

#include "platform/runtime/Component.h"

// Bobs a pickup's picture gently up and down the screen over its spot, so that it catches the eye on
// the pitch; it stands still for a player who asked for less motion. Only the picture moves: the
// pickup's place and contact stay where they are.
class PickupBob : public Component {
public:
    // The picture's height in world units at its object's scale of 1.
    float pictureHeight = 0.2f;
    // How far it goes either way, in its own drawn heights, and the seconds of one bob up and down.
    float height = 0.1f;
    float period = 1.5f;

    void Start() override;
    void LateUpdate() override;

    bool still() const { return still_; }

private:
    bool still_ = false;
    float age_ = 0;
};
