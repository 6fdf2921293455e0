#pragma once

#include <memory>
#include <set>
#include <string>

#include "app/CommandLine.h"
#include "platform/runtime/InputRecording.h"
#include "platform/services/LocalGamesService.h"

class EconomyStore;
class HeadlessRunner;
class MemoryKeyValueStore;
class Scene;
struct Services;

// --record and --replay for a run: the recording is taken before each frame, the replay fed in
// before each frame, with the built-in player off. A recording also keeps everything of the save the
// run depends on (its values, balances and the leaderboard's best rows), and a replay starts from
// those in memory alone, so the player's save is neither read nor touched.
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
    // Before the scene is assembled: a recording notes the save's values and the leaderboard, a
    // replay swaps in its own save holding the recorded ones and puts the recorded rows on the
    // leaderboard (one kept in memory only).
    void UseServices(Services& services, LocalGamesService& games, const Options& options);
    bool replaying() const { return replaying_; }
    const InputRecording& recording() const { return recording_; }

    // The rows of each board a recording keeps: more than any page the game asks for.
    static constexpr int KEPT_BOARD_ROWS = 100;
    // Hooks the recording or the replay into the runner's frames.
    void Attach(HeadlessRunner& runner, Scene& scene, const Options& options);
    // A replay's input for the scene's next frame (and the time away before it, to the local clock).
    void FeedFrame(Scene& scene);

    // For the window: the run is recorded in memory as it plays, from its start (call before Prepare;
    // then Begin once the scene is built, Capture before each frame, Away while it does not step).
    void RecordInMemory() { inMemory_ = true; }
    void Begin(Scene& scene);
    void Capture(Scene& scene);
    void Away(const Scene& scene, double seconds);
    void Pause(const Scene& scene, bool paused);
    // The run so far, as a record file holds it (no result: it has not ended).
    InputRecording SoFar(const Scene& scene) const;
    // Writes the recording with what the run came to, if one was asked for; "" or the reason it
    // could not be written.
    std::string Finish(const Scene& scene, const Options& options, const std::string& result);

private:
    // Takes one start-state line of a record file into the replay's save or the options; "" or what
    // is wrong with it. seen holds what earlier lines set (each may be set once).
    std::string TakeStartLine(const std::string& text, Options& options, std::set<std::string>& seen);

    InputRecording recording_;
    bool replaying_ = false;
    bool inMemory_ = false;
    size_t cursor_ = 0;
    std::unique_ptr<MemoryKeyValueStore> replayPrefs_;
    std::unique_ptr<EconomyStore> replayEconomy_;
    std::vector<LocalGamesService::KeptRow> replayRows_;
};
