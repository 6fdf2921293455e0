/*
 * Compares fingerprints of the current frame with those of the frame before to choose between
 * drawing nothing, some rectangles or everything. A changed world means the whole frame; a changed
 * interface can be met with rectangles if the caller says where it changed.
 */
#include "app/FrameKeeper.h"

#include <algorithm>
#include <cmath>

namespace {
// Rounded outwards to whole pixels, within the canvas.
SDL_Rect CanvasPixels(const ScreenRect& r, Vector2 canvas) {
    const auto clampX = [&](float v) { return static_cast<int>(std::clamp(v, 0.0f, canvas.x)); };
    const auto clampY = [&](float v) { return static_cast<int>(std::clamp(v, 0.0f, canvas.y)); };
    const int left = clampX(std::floor(r.x));
    const int right = clampX(std::ceil(r.right()));
    // Flips y, as the input counts up from the bottom: on a canvas 1920 high, a rect from 100 to
    // 150.5 gives top 1769 and bottom 1820.
    const int top = clampY(std::floor(canvas.y - r.top()));
    const int bottom = clampY(std::ceil(canvas.y - r.y));
    return {left, top, right - left, bottom - top};
}
}  // namespace

FrameKeeper::Drawing FrameKeeper::Next(const Frame& frame, Areas& areas) {
    areas.count = 0;
    const bool stale = frame.now - lastWhole_ >= keptSeconds_;
    Drawing drawing = Drawing::Whole;
    if (drawn_ && !frame.mustDraw && !stale && frame.world == world_) {
        if (frame.interface == interface_) return Drawing::Keep;
        if (frame.changed != nullptr && frame.changed->count > 0) {
            float covered = 0;
            for (int i = 0; i < frame.changed->count; ++i) {
                const SDL_Rect r = CanvasPixels(frame.changed->rects[i], frame.canvas);
                if (r.w <= 0 || r.h <= 0) continue;
                areas.rects[areas.count++] = r;
                covered += static_cast<float>(r.w) * static_cast<float>(r.h);
            }
            // Changes over most of the screen are drawn with the whole frame: clipping saves little.
            if (areas.count > 0 && covered <= mostAreaShare_ * frame.canvas.x * frame.canvas.y)
                drawing = Drawing::Areas;
        }
    }
    if (drawing == Drawing::Whole) {
        areas.count = 0;
        // Only a whole frame restarts the keptSeconds wait; areas drawn in between must not put it
        // off, or a missed change could stay on screen.
        lastWhole_ = frame.now;
    }
    drawn_ = true;
    world_ = frame.world;
    interface_ = frame.interface;
    return drawing;
}
