#pragma once

#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

class GameObject;

// The "perfect" text over a runner: it pops up when shown, then hands over to its copy on the HUD
// and hides itself.
class PerfectGUI : public Component {
public:
    // The HUD copy (carrying HUDperfectScript).
    GameObject* hudCopy = nullptr;
    Tween pop;

    void OnEnable() override;
};
