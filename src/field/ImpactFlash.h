#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"
#include "platform/tween/Tweens.h"

class SpriteRenderer;

// The burst where the bat meets the ball: a bright star that swells and fades in a blink, so that
// the contact reads before the camera takes off after the ball.
class ImpactFlash : public Component {
public:
    static constexpr float FLASH_TIME = 0.2f;
    static constexpr float START_SCALE = 0.5f;
    static constexpr float END_SCALE = 1.4f;

    // The picture on this object; found when the flash first comes.
    SpriteRenderer* sprite = nullptr;
    Color colour = Color::White();

    // Comes at a place in the world (the ball at the bat).
    void Flash(Vector3 at);
    bool flashing() const { return fade_.IsActive(); }

private:
    Tween grow_;
    Tween fade_;
};
