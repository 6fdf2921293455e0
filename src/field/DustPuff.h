#pragma once

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"
#include "platform/tween/Tweens.h"

class SpriteRenderer;

// A puff of dust on the ground where a figure lands (a dive): it spreads and fades by itself.
class DustPuff : public Component {
public:
    static constexpr float PUFF_TIME = 0.5f;
    static constexpr float GROW = 2.4f;

    // The flat picture on this object; found when the puff first comes.
    SpriteRenderer* sprite = nullptr;
    Color colour{0.86f, 0.74f, 0.52f, 0.8f};

    // Comes at a place on the ground (world position).
    void Puff(Vector3 at);
    bool puffing() const { return fade_.IsActive(); }

private:
    Tween grow_;
    Tween fade_;
};
