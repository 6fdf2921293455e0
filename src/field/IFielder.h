#pragma once

#include "platform/runtime/Vector3.h"

// A fielder on the field: where he can field a ball, his chase and his return throw.
class IFielder {
public:
    virtual ~IFielder() = default;

    // A spot for the next shot: his own place (closest), one radius across his line (farthest), or a
    // random point of his patrol area inside the field and away from the striker.
    virtual Vector3 getRandomPointAround(bool farthest, bool closest) = 0;
    // Makes him the fielder of this ball; with reallyChase he runs to target after t seconds.
    virtual void ChaseBall(Vector3 target, float t, bool reallyChase) = 0;
    // Seconds his throw takes from `to` to the pitch centre.
    virtual float GetReturnTime(Vector3 to) const = 0;
    virtual void SetRadius(float r) = 0;
    virtual void MakeStar() = 0;
    virtual void StopChasing() = 0;
    virtual void SetPosition(Vector3 pos) = 0;
};
