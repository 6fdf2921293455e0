#pragma once

#include <cstddef>
#include <string>

// Makes a clip of the run being played, away from the frame loop (another process), so that play
// never waits for it; asked how far it got once a frame. A clip made waits to be kept (or thrown
// away): until then it may be made again at the other size from the same run.
class ClipService {
public:
    struct Status {
        enum class State { Idle, Making, Done, Failed };
        State state = State::Idle;
        int framesDone = 0;
        int frames = 0;  // 0 while the moment is still being found
        // Done: the clip made, not kept yet; Keep: where it was kept.
        std::string path;
        // What to tell the player (Failed, and Keep).
        std::string message;
        // Done: half the size each way; and how many bytes the clip takes.
        bool small = false;
        size_t bytes = 0;
    };

    virtual ~ClipService() = default;
    // Starts a clip of the run so far (half size each way when small), named after its score, with
    // text to go beside it and onto the clipboard; false (with why in the next Poll's message) when
    // one is being made already or there is nothing to clip. A clip made before and not kept is
    // thrown away.
    virtual bool Start(int score, const std::string& text, bool small) = 0;
    // The clip made last and not kept yet, at this size: made again from its run unless it was made
    // at that size already; told through Poll as Done. False while one is being made or none waits.
    virtual bool Remake(bool small) = 0;
    // Keeps the clip told Done last (at the size told): into the clips folder, with its run and its
    // text beside it, the text and its path onto the clipboard. Done with its path and what to tell
    // the player, or Failed with why.
    virtual Status Keep() = 0;
    // Throws away the clip waiting to be kept, and stops one being made.
    virtual void Discard() = 0;
    // How the clip stands; a Done or Failed status is given once, then it is Idle again.
    virtual Status Poll() = 0;
};
