/*
 * Steps a scene in fixed frames until a limit, the caller's stop question, a broken rule or one of
 * two guards ends the loop. Limits are tested before a frame, while the hooks, rule check and
 * guards follow it. Only a broken rule or a guard fills in failure.
 */
#include "app/HeadlessRunner.h"

#include <chrono>
#include <cstdio>

#include "platform/runtime/Scene.h"

namespace {

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", s);
    return text;
}

}  // namespace

HeadlessRunner::Result HeadlessRunner::Run(Scene& scene) const {
    const auto start = std::chrono::steady_clock::now();
    Result result;
    constexpr float FRAME = 1.0f / FRAME_RATE;
    double lastTime = scene.time().time;
    long long stillFrames = 0;
    long long lastProgress = progress ? progress() : 0;
    double progressAt = scene.time().time;
    while (true) {
        const double now = scene.time().time;
        // Summed frame times may land a hair below the limit; the slack avoids one extra frame
        // then.
        if (seconds && now >= *seconds - 1e-9) break;
        // Tested before stepping, so a limit of 0 runs no frame.
        if (frameLimit && result.frames >= *frameLimit) break;
        if (beforeFrame) beforeFrame(result.frames);
        scene.Step(FRAME);
        ++result.frames;
        if (afterFrame) afterFrame();
        // Comes before shouldStop, so a rule broken in the very last frame still fails the run.
        if (check) {
            if (std::string broken = check(); !broken.empty()) {
                result.failure = std::move(broken);
                break;
            }
        }
        if (shouldStop && shouldStop()) break;

        const double t = scene.time().time;
        // Any advance of game time restarts the count; only an unbroken row of 36000 still frames
        // ends the run.
        stillFrames = t > lastTime ? 0 : stillFrames + 1;
        lastTime = t;
        if (stillFrames >= STILL_FRAMES) {
            result.failure = "stopped: game time stood still at " + Seconds(t) + " s for " +
                             std::to_string(stillFrames) + " frames";
            break;
        }
        if (progress) {
            // Any change of the count restarts the wait, which is measured in game time, so a
            // paused game is left to the guard above.
            if (const long long p = progress(); p != lastProgress) {
                lastProgress = p;
                progressAt = t;
            } else if (t - progressAt >= NO_PROGRESS_SECONDS) {
                result.failure = "stopped: no " + progressName + " ended in " + Seconds(t - progressAt) +
                                 " s of game time (" + std::to_string(p) + " so far, at " + Seconds(t) +
                                 " s)";
                break;
            }
        }
    }
    result.gameSeconds = scene.time().time;
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}
