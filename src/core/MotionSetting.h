#pragma once

#include "core/Keys.h"
#include "core/Prefs.h"
#include "platform/runtime/Scene.h"

// The player's REDUCE MOTION setting: with it on the camera does not shake, the screen does not
// flash, the buttons neither bob nor pulse, and panels and pieces that would slide or drop in stand
// in their places at once. Read when an effect would start, so a change in the settings holds from
// the next one.
inline bool MotionReduced(const Scene& scene) {
    return Prefs(scene.services().prefs).Get(Keys::ReduceMotion) == 1;
}

// The time of a slide: none with REDUCE MOTION, so the piece is in its place at the next frame (and
// what waits for the slide's end still hears of it).
inline float MotionTime(const Scene& scene, float seconds) {
    return MotionReduced(scene) ? 0.0f : seconds;
}
