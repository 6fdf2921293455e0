#pragma once

#include "platform/runtime/Vector3.h"

// The wicket-keeper behind the striker's stumps.
class IWicketKeeper {
public:
    virtual ~IWicketKeeper() = default;

    // Back to the crouching place for the current striker, then sits.
    virtual void GoBackToKeeping() = 0;
    // The ball was hit towards pos: he stands beside the wicket on the far side, facing it.
    virtual void StandNextToWicket(Vector3 pos) = 0;
    // Mirrors his crouching place to the striker's handedness (x is unused; the striker decides).
    virtual void SetInitialPosition(float x) = 0;
    // Celebrates a broken wicket, unless the over is already won.
    virtual void Celebration() = 0;
};
