#pragma once

#include "platform/ui/ScreenRect.h"

class GameObject;
class Scene;
class ScreenSizeFloor;

// Where what the player watches during play is drawn on the screen this frame: both runners, the two
// popping creases, the ball and the umpire (pixels, y up, as the interface's rectangles). Figures are
// read from their pictures' size floors, which know how tall they are drawn.
class WatchedPlay {
public:
    // The popping creases lie `creaseZ` either side of the pitch's middle, `creaseHalfWidth` each way
    // across it.
    WatchedPlay(const Scene& scene, float creaseZ, float creaseHalfWidth)
        : scene_(scene), creaseZ_(creaseZ), creaseHalfWidth_(creaseHalfWidth) {}

    // How many of them the rectangle, grown by `margin` pixels on every side, lies over.
    int Covered(const ScreenRect& r, float margin) const;

private:
    // A figure stands on its picture's pivot, about half as wide as it is tall; the ball is centred.
    bool FigureCovers(const char* tag, const ScreenRect& r) const;
    bool BallCovers(const ScreenRect& r) const;
    bool CreaseCovers(float z, const ScreenRect& r) const;
    static const ScreenSizeFloor* FloorIn(const GameObject& o);

    const Scene& scene_;
    float creaseZ_;
    float creaseHalfWidth_;
};
