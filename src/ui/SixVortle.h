#pragma once

#include <array>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

// The commentator's call-out on a six: one of three pictures, chosen at random each time he is
// shown. He drops in from above the screen with his call, wobbles, and leaves downwards, hiding
// himself at the end (SHOW_TIME in all).
class SixVortle : public Component {
public:
    static constexpr float DROP_TIME = 1.0f;
    static constexpr float DROP_TO = 0.3f;  // of the screen height
    static constexpr float WOBBLE_ANGLE = 1.0f;
    static constexpr float WOBBLE_TIME = 0.3f;
    static constexpr int WOBBLES = 4;
    static constexpr float SETTLE_TIME = 0.1f;
    static constexpr float LEAVE_TIME = 1.0f;
    static constexpr float SHOW_TIME = DROP_TIME + WOBBLES * 2 * WOBBLE_TIME + SETTLE_TIME + LEAVE_TIME;
    // The flash of the hit over the whole screen as he comes, fading by itself.
    static constexpr float FLASH_OPACITY = 0.65f;
    static constexpr float FLASH_TIME = 0.35f;

    std::array<std::string, 3> sprites{"cheerleader1", "cheerleader2", "cheerleader3"};
    // A full-screen picture for the flash; may be null.
    GameObject* flash = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Flash();
    Sequence seq_;
    Tween flashFade_;
};
