#pragma once

#include "platform/art/Picture.h"
#include "ui/art/FigureKit.h"
#include "ui/art/FigurePose.h"
#include "ui/art/FigureStyle.h"

// Paints one flat cricketer in a pose: helmet or cap, shirt in the side's colours, pads, bat or
// gloves. Every frame shares one scale, so a standing figure is the style's world height tall,
// and stands on the middle of the picture's bottom edge (pivot 0.5, 0).
class FigurePainter {
public:
    explicit FigurePainter(const FigureStyle& style) : style_(style) {}

    Picture Paint(const FigurePose& pose, const FigureKit& kit) const;
    // The umpire's white coat, dark trousers and sun hat.
    FigureKit UmpireKit() const;

private:
    FigureStyle style_;
};
