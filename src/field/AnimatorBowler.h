#pragma once

#include "field/FigureAnimator.h"

// The bowler's animation ("setState"), from the fielding side's sheet.
class AnimatorBowler : public FigureAnimator {
public:
    static constexpr int STATE_WALK_BACK = 6;

    AnimatorBowler() : FigureAnimator("setState", Side::Fielding) {}

protected:
    const char* PoseSprite(int st) const override { return st == STATE_WALK_BACK ? "Bowler_Pose1" : nullptr; }
};
