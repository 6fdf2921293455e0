#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "platform/runtime/InputRecording.h"

class HeadlessRunner;
class Scene;

// --record and --replay for a run: the recording is taken before each frame, the replay fed in
// before each frame, with the built-in player off.
class RecordReplay {
public:
    // For --replay: reads the file and takes its seed and stop condition into the options (the
    // built-in player goes off). "" when the run can go on, else the reason (the caller exits with 2).
    std::string Prepare(Options& options);
    // Hooks the recording or the replay into the runner's frames.
    void Attach(HeadlessRunner& runner, Scene& scene, const Options& options);
    // Writes the recording, if one was asked for; "" or the reason it could not be written.
    std::string Finish(const Scene& scene, const Options& options);

private:
    InputRecording recording_;
    bool replaying_ = false;
    size_t cursor_ = 0;
};
