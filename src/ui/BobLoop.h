#pragma once

#include "platform/runtime/Component.h"
#include "platform/tween/Tweens.h"

// The shared part of the loops that play while their object is shown: the running sequence and
// the pending start, both stopped when the object is hidden.
class BobLoop : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Builds and starts the loop (from OnEnable).
    virtual void Play() = 0;
    float Height(float fraction) const;
    Sequence seq;
};
