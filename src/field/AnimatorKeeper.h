#pragma once

#include "field/FigureAnimator.h"

// The wicket-keeper's animation ("setState"), from the fielding side's sheet.
class AnimatorKeeper : public FigureAnimator {
public:
    static constexpr int STATE_SITTING = 5;

    AnimatorKeeper() : FigureAnimator("setState", Side::Fielding) {}

protected:
    const char* PoseSprite(int st) const override {
        return st == STATE_SITTING ? "Wicketkeeper_Sitting" : nullptr;
    }
};
