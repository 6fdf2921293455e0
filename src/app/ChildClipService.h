#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/runtime/InputRecording.h"
#include "platform/services/ClipService.h"

class LocalClock;

// Clips made by a second copy of the game (`--clip ... --progress`), fed the run so far through a
// file of its own: the window's process never draws or encodes a clip, and its scene is never
// touched by another thread (its controllers are one instance each). A thread of this object writes
// the file, starts the copy and reads its progress; Poll only reads what that thread noted.
//
// Clips are kept in the shared pictures folder (~/Pictures/Zintara, as pictures are), named
// "zintara-clip-<date and time>-<score>.webp", with the run file beside it (.rec, for a friend's copy
// of the game to --verify) and the text (.txt); the text and the clip's path go to the clipboard.
class ChildClipService : public ClipService {
public:
    // soFar gives the run so far (called on the frame loop's thread, in Start); clock names the clip
    // (not owned). folder empty: the pictures folder's "Zintara".
    ChildClipService(std::function<InputRecording()> soFar, const LocalClock* clock, std::string folder = "");
    ~ChildClipService() override;
    ChildClipService(const ChildClipService&) = delete;
    ChildClipService& operator=(const ChildClipService&) = delete;

    bool Start(int score, const std::string& text) override;
    Status Poll() override;
    // After the frame that asked for a clip: the run is taken whole, as a replay ends it.
    void AfterFrame();

    // The game binary the copy runs (this process's own by default).
    std::string binary;

private:
    void Make(InputRecording run, std::string clip, std::string text);
    void Finish(Status::State state, const std::string& path, const std::string& message);

    std::function<InputRecording()> soFar_;
    const LocalClock* clock_;
    std::string folder_;
    std::mutex mutex_;
    Status status_;
    // The text and the clip's path, for the clipboard once the clip is done.
    std::string clipboard_;
    bool busy_ = false;
    std::thread worker_;
    int childPid_ = -1;
    // Asked for, to start after the frame.
    bool pending_ = false;
    std::string pendingClip_;
    std::string pendingText_;
};
