#pragma once

#include <cstdint>

#include <SDL.h>

#include "platform/runtime/Vector2.h"
#include "platform/ui/DrawnParts.h"

// Decides, frame by frame, how much of the window is drawn again: nothing while what it would show
// is unchanged, only the areas of the canvas holding the changes when they lie in a few parts of the
// interface (a ticker scrolling in its strip, a bobbing trophy), else the whole frame. The whole
// frame is drawn anyway when asked and at least every keptSeconds, so that no change missed can stay
// on screen for long.
class FrameKeeper {
public:
    enum class Drawing { Keep, Areas, Whole };

    struct Frame {
        // Fingerprints of what the world and the interface would draw.
        uint64_t world = 0;
        uint64_t interface = 0;
        // Where the interface changed since the frame drawn last (bottom-left origin, canvas units);
        // nullptr when its changes may show anywhere.
        const DrawnParts::Areas* changed = nullptr;
        Vector2 canvas{};
        // The window system lost the frame, a frame grab waits, a screenshot is taken.
        bool mustDraw = false;
        // Seconds, any steady clock.
        double now = 0;
    };

    // The areas to draw, in canvas pixels from the top-left corner.
    struct Areas {
        int count = 0;
        SDL_Rect rects[DrawnParts::Areas::MOST];
    };

    FrameKeeper(double keptSeconds, float mostAreaShare)
        : keptSeconds_(keptSeconds), mostAreaShare_(mostAreaShare) {}

    // What to draw this frame, and for Drawing::Areas where.
    Drawing Next(const Frame& frame, Areas& areas);

private:
    double keptSeconds_;
    float mostAreaShare_;
    bool drawn_ = false;
    double lastWhole_ = 0;
    uint64_t world_ = 0;
    uint64_t interface_ = 0;
};
