#pragma once

#include <functional>
#include <optional>
#include <string>

class Scene;

// Runs a scene without a window: fixed 60 Hz frames, as fast as the machine allows, until a stop
// condition is met. Prints nothing itself; the caller reads the result.
class HeadlessRunner {
public:
    struct Result {
        long long frames = 0;
        double gameSeconds = 0;
        double wallSeconds = 0;
        bool hitFrameLimit = false;
    };

    // Stop after this much game time (none: only the stop predicate or the frame limit stop the run).
    std::optional<double> seconds;
    // Asked after every frame; true ends the run (e.g. "N overs are done").
    std::function<bool()> shouldStop;
    // Called after every frame (e.g. to print the over lines as they end).
    std::function<void()> afterFrame;
    // Called before every frame, before input is read (e.g. a replay feeding recorded input).
    std::function<void(long long frame)> beforeFrame;
    // A run whose game time stands still (a time scale of 0 that nobody lifts) must still end.
    long long frameLimit = 60LL * 60 * 60 * 4;

    Result Run(Scene& scene) const;
};
