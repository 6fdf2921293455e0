#include "app/RecordReplay.h"

#include "app/HeadlessRunner.h"
#include "platform/runtime/Scene.h"

std::string RecordReplay::Prepare(Options& options) {
    if (options.replay.empty()) return "";
    InputRecording::Loaded loaded = InputRecording::Load(options.replay);
    if (!loaded.ok()) return loaded.error;
    recording_ = std::move(loaded.recording);
    replaying_ = true;
    options.seed = recording_.seed;
    options.autoplay = false;
    options.overs.reset();
    options.seconds.reset();
    if (recording_.stopKind == "overs") options.overs = static_cast<int>(recording_.stopValue);
    if (recording_.stopKind == "seconds") options.seconds = recording_.stopValue;
    return "";
}

void RecordReplay::Attach(HeadlessRunner& runner, Scene& scene, const Options& options) {
    if (replaying_) {
        // The recorded run's own length is the last word: the same frames, the same end.
        runner.frameLimit = recording_.frames;
        runner.beforeFrame = [this, &scene](long long) {
            recording_.Feed(scene.input(), scene.time().frameCount + 1, cursor_);
        };
        return;
    }
    if (options.record.empty()) return;
    recording_ = InputRecording{};
    recording_.seed = scene.random().seed();
    if (options.overs) {
        recording_.stopKind = "overs";
        recording_.stopValue = *options.overs;
    } else if (options.seconds) {
        recording_.stopKind = "seconds";
        recording_.stopValue = *options.seconds;
    }
    // Taken before the frame runs: what the device gave and what the built-in player queued.
    runner.beforeFrame = [this, &scene](long long) {
        recording_.Capture(scene.input(), scene.time().frameCount + 1);
    };
}

std::string RecordReplay::Finish(const Scene& scene, const Options& options) {
    if (replaying_ || options.record.empty()) return "";
    recording_.frames = scene.time().frameCount;
    return recording_.Save(options.record);
}
