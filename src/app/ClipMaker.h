#pragma once

#include <functional>
#include <optional>
#include <string>

// Makes a clip of a recorded run: replays it offscreen (no display, no save read or written) and
// writes the frames of a stretch of its game time as an animated WebP, 30 frames a second at the
// window's 540x960 (or half that). Without a stretch asked for, the run is played once without
// drawing to find its moment (the last six or sequence of perfect runs, else the last over).
struct ClipRequest {
    std::string run;             // the record file
    std::string out;             // the clip's file
    std::optional<double> from;  // game seconds; both or neither
    std::optional<double> to;
    bool small = false;  // half the size each way
    // Told after each frame is drawn: frames done and the clip's frames.
    std::function<void(int, int)> progress;
};

struct ClipOutcome {
    std::string error;  // one line; empty when the clip was written
    int frames = 0;
    int width = 0;
    int height = 0;
    double from = 0;
    double to = 0;
    size_t bytes = 0;
    double seconds = 0;  // wall time taken, both passes
    bool ok() const { return error.empty(); }
};

ClipOutcome MakeClip(const ClipRequest& request);
