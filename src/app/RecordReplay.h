#pragma once

#include <memory>
#include <set>
#include <string>

#include "app/CommandLine.h"
#include "platform/runtime/InputRecording.h"

class EconomyStore;
class HeadlessRunner;
class MemoryKeyValueStore;
class Scene;
struct Services;

// --record and --replay for a run: the recording is taken before each frame, the replay fed in
// before each frame, with the built-in player off. A recording also keeps the save's values the run
// started from, and a replay starts from those in a save of its own, so the player's is not touched.
class RecordReplay {
public:
    RecordReplay();
    ~RecordReplay();
    RecordReplay(const RecordReplay&) = delete;
    RecordReplay& operator=(const RecordReplay&) = delete;

    // For --replay: reads the file and takes its seed and stop condition into the options (the
    // built-in player goes off). For --record: makes sure the file can be written. "" when the run
    // can go on, else the reason (the caller exits with 2).
    std::string Prepare(Options& options);
    // Before the scene is assembled: a recording notes the save's values, a replay swaps in its own
    // save holding the recorded ones.
    void UseServices(Services& services, const Options& options);
    // Hooks the recording or the replay into the runner's frames.
    void Attach(HeadlessRunner& runner, Scene& scene, const Options& options);
    // Writes the recording, if one was asked for; "" or the reason it could not be written.
    std::string Finish(const Scene& scene, const Options& options);

private:
    // Takes one start-state line of a record file into the replay's save or the options; "" or what
    // is wrong with it. seen holds what earlier lines set (each may be set once).
    std::string TakeStartLine(const std::string& text, Options& options, std::set<std::string>& seen);

    InputRecording recording_;
    bool replaying_ = false;
    size_t cursor_ = 0;
    std::unique_ptr<MemoryKeyValueStore> replayPrefs_;
    std::unique_ptr<EconomyStore> replayEconomy_;
};
