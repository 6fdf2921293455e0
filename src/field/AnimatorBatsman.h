#pragma once

#include "field/FigureAnimator.h"

// A batsman's animation ("changeState"), from the batting side's sheet.
class AnimatorBatsman : public FigureAnimator {
public:
    static constexpr int STATE_STAND_BACK = 8;
    static constexpr int STATE_STAND_FRONT = 11;

    // The shadow child, put under the bat at the crease.
    Transform* shadow = nullptr;

    AnimatorBatsman() : FigureAnimator("changeState", Side::Batting) {}

    void SetShadow() override;

protected:
    const char* PoseSprite(int st) const override;
};
