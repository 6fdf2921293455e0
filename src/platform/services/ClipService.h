#pragma once

#include <string>

// Makes a clip of the run being played, away from the frame loop (another process), so that play
// never waits for it; asked how far it got once a frame.
class ClipService {
public:
    struct Status {
        enum class State { Idle, Making, Done, Failed };
        State state = State::Idle;
        int framesDone = 0;
        int frames = 0;  // 0 while the moment is still being found
        // Where the clip was kept (Done), and what to tell the player (Done and Failed).
        std::string path;
        std::string message;
    };

    virtual ~ClipService() = default;
    // Starts a clip of the run so far, named after its score, with text to go beside it and onto
    // the clipboard; false (with why in the next Poll's message) when one is being made already or
    // there is nothing to clip.
    virtual bool Start(int score, const std::string& text) = 0;
    // How the clip stands; a Done or Failed status is given once, then it is Idle again.
    virtual Status Poll() = 0;
};
