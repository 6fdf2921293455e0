#pragma once

#include "platform/art/Picture.h"
#include "ui/art/FurnitureStyle.h"

// Vortle, the game's cheerful commentator: a round-faced figure with a headset, in three moods
// (1 waving, 2 both arms up, 3 shouting into his microphone).
class CommentatorPainter {
public:
    explicit CommentatorPainter(const FurnitureStyle& ui) : ui_(ui) {}

    Picture Paint(int mood) const;

private:
    FurnitureStyle ui_;
};
