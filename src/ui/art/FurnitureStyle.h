/*
 * Default colours and canvas sizes for screen furniture, to be changed before the style is handed
 * to FurniturePainter, which keeps its own copy.
 */
#pragma once

#include "platform/runtime/Color.h"

// The colours of buttons, banners, plates and icons.
struct FurnitureStyle {
    Color green = Color::FromHex("#2EAD4B");
    Color blue = Color::FromHex("#2A7DE1");
    Color red = Color::FromHex("#E0413A");
    Color orange = Color::FromHex("#F39C1F");
    Color grey = Color::FromHex("#8A9099");
    Color gold = Color::FromHex("#F7C531");
    Color goldDark = Color::FromHex("#C48A10");
    Color dive = Color::FromHex("#26B3E8");
    Color diveDark = Color::FromHex("#136E96");
    Color text = Color::White();
    // The fourth pair of hex digits is alpha, here about half.
    Color textShadow = Color::FromHex("#00000080");
    // Slightly see-through, with E0 as alpha: 224 of 255, about 0.88.
    Color plate = Color::FromHex("#14233CE0");
    Color plateEdge = Color::FromHex("#F7C531");
    Color pressedShade = Color::FromHex("#00000040");
    Color stumps = Color::FromHex("#F2E3B3");
    Color bail = Color::FromHex("#E8C77A");
    Color grass = Color::FromHex("#3F9A3A");
    // The light rim round a kit on a card.
    Color kitRim = Color::White();
    // Canvas sizes are in pixels.
    int buttonWidth = 256;
    int buttonHeight = 96;
    // Also sizes the meter bar, a third as wide and twice as high, and the pointing hand.
    int iconSize = 96;
    int bannerWidth = 512;
    int bannerHeight = 128;
    int cardWidth = 192;
    int cardHeight = 240;
};
