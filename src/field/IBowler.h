#pragma once

#include "platform/runtime/Vector3.h"

// The bowler figure as the camera and the wickets see him.
class IBowler {
public:
    virtual ~IBowler() = default;

    // Walks back to the top of his run-up and, after the banner, runs in and bowls.
    virtual void StartBowling() = 0;
    virtual void GoBackToRunUp() = 0;
    // Celebrates a broken wicket, unless the over is already won.
    virtual void Celebration() = 0;
    // The ball was hit towards pos: he stands beside the non-striker's wicket, facing it.
    virtual void StandNextToWicket(Vector3 pos) = 0;
};
