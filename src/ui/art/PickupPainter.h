#pragma once

#include "platform/art/Canvas.h"
#include "platform/art/Picture.h"
#include "ui/art/FigureStyle.h"
#include "ui/art/FurnitureStyle.h"
#include "ui/art/IconPainter.h"
#include "ui/art/PickupStyle.h"

// The coin and the dive token as they stand on the pitch: the icons of the store and the counters,
// edged dark so they stand out from the pitch and the grass, the coin with its thickness and a glint,
// the token in a light ring so it reads as a badge of its own beside the coin.
class PickupPainter {
public:
    PickupPainter(const PickupStyle& style, const FurnitureStyle& ui, const FigureStyle& figure)
        : style_(style), ui_(ui), icons_(ui, figure) {}

    // Square pictures of style.pixels a side, pivoted at the middle, style.worldSize across.
    Picture Coin() const;
    Picture DiveToken() const;

private:
    // A canvas of the style's size; `paint` draws on it, given the dark edge's width and the radius
    // of the whole picture.
    Picture Paint(void (PickupPainter::*paint)(const Canvas&, double edge, double outer) const) const;
    void PaintCoin(const Canvas& c, double edge, double outer) const;
    void PaintDiveToken(const Canvas& c, double edge, double outer) const;

    PickupStyle style_;
    FurnitureStyle ui_;
    IconPainter icons_;
};
