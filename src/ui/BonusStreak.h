#pragma once

#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

class GST;
class TimeControl;

// The win-streak bonus on the level screen: "+<streak>" flies to the score and counts into it.
class BonusStreak : public Component {
public:
    Sequence seq;

    void OnEnable() override;
    void OnDisable() override;

private:
    GST* gst_ = nullptr;
    TimeControl* time_ = nullptr;
};
