#pragma once

#include <functional>
#include <optional>
#include <string>

class Scene;

// Runs a scene without a window: fixed 60 Hz frames, as fast as the machine allows, until a stop
// condition is met. A run that cannot progress any more is ended by a guard and reported as failed,
// never as done. Prints nothing itself; the caller reads the result.
class HeadlessRunner {
public:
    struct Result {
        long long frames = 0;
        double gameSeconds = 0;
        double wallSeconds = 0;
        // Why the run ended before its stop, in one line; empty when it reached it.
        std::string failure;
        bool failed() const { return !failure.empty(); }
    };

    // Frames in a row with game time not moving (a time scale of 0 nobody lifts) that end a run.
    static constexpr long long STILL_FRAMES = 60LL * 60 * 10;
    // Game time without the awaited progress (no over ended) that ends a run.
    static constexpr double NO_PROGRESS_SECONDS = 1200;

    // Stop after this much game time.
    std::optional<double> seconds;
    // Asked after every frame; true ends the run (e.g. "N overs are done").
    std::function<bool()> shouldStop;
    // Stop after exactly this many frames (a replay runs its recorded length).
    std::optional<long long> frameLimit;
    // What the run waits for, counted (e.g. the overs ended). When set, NO_PROGRESS_SECONDS of game
    // time without it growing end the run as failed.
    std::function<long long()> progress;
    // The name of what progress counts, for the failure line ("over").
    std::string progressName = "over";
    // Asked after every frame: a non-empty answer is a broken rule and ends the run as failed.
    std::function<std::string()> check;
    // Called after every frame (e.g. to print the over lines as they end).
    std::function<void()> afterFrame;
    // Called before every frame, before input is read (e.g. a replay feeding recorded input).
    std::function<void(long long frame)> beforeFrame;

    Result Run(Scene& scene) const;
};
