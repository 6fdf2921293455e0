#pragma once

#include "platform/runtime/Color.h"

// How the coin and the dive token on the pitch are painted: their canvas, their size in the world
// and the colours they add to the icons' own.
struct PickupStyle {
    // Both pictures are square, this many pixels a side.
    int pixels = 64;
    // Their width and height in world units at the pickup's own scale.
    float worldSize = 0.2f;
    // The dark line round each, which keeps it apart from the pitch and the grass.
    Color edge = Color::FromHex("#3A2A0A");
    // The coin's glint.
    Color shine = Color::FromHex("#FFFFFFE0");
    // The light ring round the dive token's badge.
    Color ring = Color::FromHex("#FFFFFF");
};
