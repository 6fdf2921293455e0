#pragma once

#include "platform/art/Canvas.h"
#include "ui/art/FigureStyle.h"
#include "ui/art/FurnitureStyle.h"

// The game's small objects drawn onto a canvas at a given place and size: coins, dive tokens,
// the six badge, ball, stumps, bails and bat. Shared by the store, the screens and the pitch.
class IconPainter {
public:
    IconPainter(const FurnitureStyle& ui, const FigureStyle& figure) : ui_(ui), figure_(figure) {}

    void Coin(const Canvas& c, double cx, double cy, double r) const;
    void DiveToken(const Canvas& c, double cx, double cy, double r) const;
    void Six(const Canvas& c, double cx, double cy, double r) const;
    void Ball(const Canvas& c, double cx, double cy, double r) const;
    void Shadow(const Canvas& c, double cx, double cy, double rx, double ry) const;
    // Three stumps standing on baseY, bails on top unless broken (then they fly off).
    void Stumps(const Canvas& c, double cx, double baseY, double height, bool broken) const;
    void Bail(const Canvas& c, double cx, double cy, double length, double angle) const;
    // A bat lying from (x0, y0) handle end to (x1, y1) toe end.
    void Bat(const Canvas& c, double x0, double y0, double x1, double y1, double width) const;

private:
    FurnitureStyle ui_;
    FigureStyle figure_;
};
