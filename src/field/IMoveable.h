#pragma once

#include "core/Callback.h"
#include "platform/runtime/Vector3.h"

// Straight tweened moves of a figure at its own speed.
class IMoveable {
public:
    virtual ~IMoveable() = default;

    // Starts a move to pos; the previous move is killed and its completion call dropped.
    virtual void MoveTo(Vector3 pos) = 0;
    // As MoveTo(pos), with cb called once when this move completes.
    virtual void MoveTo(Vector3 pos, callback cb) = 0;
    // The figure stops where it is.
    virtual void StopNow() = 0;
    // Back to where the figure stood when the scene started.
    virtual void MoveToDefault() = 0;
    virtual void SetSpeed(float s) = 0;
    virtual void ResetSpeed() = 0;
    virtual float GetSpeed() const = 0;
};
