#pragma once

#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

class GameObject;

// The share-your-score panel after a game over: its share button pulses for as long as it is up,
// between PULSE_LOW (its size at rest) and PULSE_HIGH.
class SharePanelControl : public Component {
public:
    static constexpr float PULSE_LOW = 0.7f;
    static constexpr float PULSE_HIGH = 0.8f;
    static constexpr float PULSE_STEP = 0.2f;
    static constexpr float PULSE_REST = 1.0f;

    GameObject* ShareButton = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    // Closes the panel and hands the back key to the game-over menu.
    void CloseButton();

    bool pulsing() const { return seq.IsActive(); }

private:
    Sequence seq;
};
