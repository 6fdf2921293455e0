#pragma once

#include "core/Callback.h"
#include "platform/runtime/Vector3.h"

// The match camera: frames the score and pitch views, follows the ball, and catches sixes.
class ICamera {
public:
    virtual ~ICamera() = default;

    virtual void StartFollowing() = 0;
    virtual void DontFollow() = 0;
    // Back to the home place behind the bowler; with no cb the arrival starts the next delivery.
    virtual void StartZooming(callback cb) = 0;
    virtual Vector3 GetPosition() const = 0;
    virtual bool IsAtInitialPos() const = 0;
    // Down the pitch; the arrival starts the delivery while the over is in play.
    virtual void StartZoomingToPitch() = 0;
    // Above the far end, where the level and game-over screens are shown; cb when the turn ends.
    virtual void StartZoomingToScore(callback cb) = 0;
    // High over the pitch for an overthrow, then following again.
    virtual void TempZooming() = 0;
};
