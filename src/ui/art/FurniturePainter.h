#pragma once

#include <string_view>

#include "platform/art/Picture.h"
#include "ui/art/FurnitureStyle.h"

// Screen furniture: rounded buttons with their pressed looks, plates, banners with their words,
// meter bars and white glyphs for icon buttons.
class FurniturePainter {
public:
    explicit FurniturePainter(const FurnitureStyle& ui) : ui_(ui) {}

    Picture Button(const Color& colour, bool pressed) const;
    Picture RoundButton(const Color& colour, bool pressed) const;
    Picture Plate(int width, int height) const;
    Picture Banner(std::string_view text, const Color& colour) const;
    // One half of a ribbon, its tail on the outer side and its band running to the inner edge, so
    // that a left and a right half side by side read as one ribbon ("GAME" "OVER").
    Picture HalfBanner(std::string_view text, const Color& colour, bool leftHalf) const;
    Picture Bar(const Color& colour) const;
    // A white glyph: "pause", "play", "back", "settings", "store", "leaderboard", "share", "sound",
    // "mute", "tick", "lock", "video", "gift", "trophy", "tap", "swipe", "close", "star".
    Picture Glyph(std::string_view glyph) const;
    // A white-gloved hand pointing right, its finger tip at the right edge, with a dark rim
    // that keeps it clear over the field and the crowd.
    Picture PointingHand() const;

private:
    FurnitureStyle ui_;
};
