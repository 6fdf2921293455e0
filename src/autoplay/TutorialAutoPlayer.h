#pragma once

#include "autoplay/IAutoPlayHand.h"
#include "platform/runtime/Component.h"

// The built-in player's hand for the tutorial's hints: it reads each hint for a moment, then taps to
// go on, and swipes when the dive lesson shows the swipe. It touches the screen as a person does, so
// a recording captures it. Hints play while the match stands still, so it counts real time.
class TutorialAutoPlayer : public Component, public IAutoPlayHand {
public:
    // Real seconds it reads a hint before it taps.
    float readTime = 1.2f;

    void LateUpdate() override;
    bool Busy() const override;

private:
    double since_ = -1;
    int seenState_ = 0;
};
