#pragma once

#include <string>

#include "platform/ui/TextStyle.h"

// The name a store card shows at its foot, on one line in a band of a given width: the side's full
// name where it fits at the style's size (the type scale's), else its short name, at that size or as
// large as fits below it. A word is never cut between its letters.
struct CardName {
    std::string text;
    float fontSize = 0;

    static CardName For(const std::string& fullName, const std::string& shortName, const TextStyle& style,
                        float width);
    // The width of a text on one line in a style at a size, in pixels.
    static float Width(const std::string& text, TextStyle style, float fontSize);
};
