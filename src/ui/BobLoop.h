#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector3.h"
#include "platform/tween/Tweens.h"

// The shared part of the loops that play while their object is shown: the running sequence and
// the pending start, both stopped when the object is hidden. Loops that only call the eye stay
// still with REDUCE MOTION on, at the pose they were first shown in.
class BobLoop : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // The setting changed: a shown loop stops at rest, or starts again.
    void MotionChanged();

protected:
    // Builds and starts the loop (from OnEnable).
    virtual void Play() = 0;
    // Does the loop only call the eye? A loop that also does the object's work (hiding it after a
    // bounce) plays whatever the setting.
    virtual bool OnlyMotion() const { return true; }
    // Puts what the loop moves back at rest.
    virtual void Rest();
    float Height(float fraction) const;
    Sequence seq;

private:
    void KeepRest();
    bool restKept_ = false;
    Vector3 restPosition_{};
    Vector3 restScale_{1, 1, 1};
};
