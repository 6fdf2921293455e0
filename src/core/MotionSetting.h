#pragma once

#include "core/Keys.h"
#include "core/Prefs.h"
#include "platform/runtime/Scene.h"

// The player's REDUCE MOTION setting: with it on the camera does not shake, the screen does not
// flash and the buttons neither bob nor pulse. Read when an effect would start, so a change in the
// settings holds from the next one.
inline bool MotionReduced(const Scene& scene) {
    return Prefs(scene.services().prefs).Get(Keys::ReduceMotion) == 1;
}
