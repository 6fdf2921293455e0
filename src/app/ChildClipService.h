#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/runtime/InputRecording.h"
#include "platform/services/ClipService.h"

class LocalClock;

// Clips made by a second copy of the game (`--clip ... --progress`, `--small` for half size), fed the
// run so far through a file of its own: the window's process never draws or encodes a clip, and its
// scene is never touched by another thread (its controllers are one instance each). A thread of this
// object writes the file, starts the copy and reads its progress; Poll only reads what that thread
// noted. The copy runs at a lower priority than the window, whose frames come first.
//
// A clip made waits in a hidden folder beside the clips (UNSAVED) until it is kept: then it moves to
// the shared pictures folder (~/Pictures/Zintara, as pictures are), named
// "zintara-clip-<date and time>-<score>.webp" ("...-small.webp" at half size), with the run file
// beside it (.rec, for a friend's copy of the game to --verify) and the text (.txt); the text and the
// clip's path go to the clipboard. One thrown away, or not kept when the game quits, is deleted.
class ChildClipService : public ClipService {
public:
    static constexpr const char* UNSAVED = ".unsaved";

    // soFar gives the run so far (called on the frame loop's thread, in Start); clock names the clip
    // (not owned). folder empty: the pictures folder's "Zintara".
    ChildClipService(std::function<InputRecording()> soFar, const LocalClock* clock, std::string folder = "");
    ~ChildClipService() override;
    ChildClipService(const ChildClipService&) = delete;
    ChildClipService& operator=(const ChildClipService&) = delete;

    bool Start(int score, const std::string& text, bool small) override;
    bool Remake(bool small) override;
    Status Keep() override;
    void Discard() override;
    Status Poll() override;
    // After the frame that asked for a clip: the run is taken whole, as a replay ends it.
    void AfterFrame();

    // The game binary the copy runs (this process's own by default).
    std::string binary;

private:
    // The clip waiting to be kept: where it goes and under which name (without ".webp"), its run,
    // its text, and its file at each size (full, small; "" while not made).
    struct Unsaved {
        std::filesystem::path folder;
        std::string stem;
        std::string run;
        std::string text;
        std::array<std::string, 2> clips;
    };

    void Make(std::optional<InputRecording> run, std::string runFile, std::string clip, bool small);
    void Finish(Status::State state, const std::string& path, const std::string& message);
    // Stops the copy making a clip, if any, and waits for the thread; the lock is not held.
    void StopMaking();
    // Deletes the clip waiting to be kept, at both sizes, and its run (the lock held).
    void RemoveUnsaved();

    std::function<InputRecording()> soFar_;
    const LocalClock* clock_;
    std::string folder_;
    std::mutex mutex_;
    Status status_;
    Unsaved unsaved_;
    // The size of the clip told Done last: the one Keep keeps.
    bool toldSmall_ = false;
    bool busy_ = false;
    std::thread worker_;
    int childPid_ = -1;
    // Asked to stop: a copy started after the ask is stopped at once.
    bool stop_ = false;
    // Asked for, to start after the frame.
    bool pending_ = false;
    std::string pendingClip_;
    bool pendingSmall_ = false;
};
