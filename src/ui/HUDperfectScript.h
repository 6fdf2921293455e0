#pragma once

#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

class GameObject;
class MeterUIscript;

// The HUD copy of the "perfect" text: it starts where the text was read on the screen, flies to
// the meter while it fades, and then fills the meter.
class HUDperfectScript : public Component {
public:
    // The text over the runner that showed last.
    GameObject* perfectTextMesh = nullptr;
    // Where the call-outs are said; when set the flight starts there, where "PERFECT!" was read.
    GameObject* startFrom = nullptr;
    MeterUIscript* meter = nullptr;
    Sequence seq;

    void OnEnable() override;
};
