#include "app/HeadlessRunner.h"

#include <chrono>

#include "platform/runtime/Scene.h"

HeadlessRunner::Result HeadlessRunner::Run(Scene& scene) const {
    const auto start = std::chrono::steady_clock::now();
    Result result;
    constexpr float FRAME = 1.0f / FRAME_RATE;
    while (true) {
        if (seconds && scene.time().time >= *seconds - 1e-9) break;
        if (result.frames >= frameLimit) {
            result.hitFrameLimit = true;
            break;
        }
        if (beforeFrame) beforeFrame(result.frames);
        scene.Step(FRAME);
        ++result.frames;
        if (afterFrame) afterFrame();
        if (shouldStop && shouldStop()) break;
    }
    result.gameSeconds = scene.time().time;
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}
