#pragma once

#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"

// Drives a tween library by hand: frames of a given real length at the clock's time scale.
struct TweenClock {
    Time time;
    Tweens tweens{time};

    void Step(float real) {
        time.unscaledDeltaTime = real;
        time.deltaTime = real * time.timeScale;
        time.unscaledTime += real;
        time.time += time.deltaTime;
        tweens.Update(time.deltaTime, time.unscaledDeltaTime);
    }
    void Run(float seconds, float frame = 0.125f) {
        for (float t = 0; t < seconds - 1e-6f; t += frame) Step(frame);
    }
};
