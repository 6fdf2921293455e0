#pragma once

#include "platform/runtime/Color.h"

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// How a text looks: shared by the retained texts and the per-frame labels.
struct TextStyle {
    float fontSize = 28;  // pixels
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVAlign vAlign = TextVAlign::Middle;
    Color color = Color::White();
    // Lines break at this width in pixels; 0 keeps only the text's own line breaks.
    float maxWidth = 0;
    // Above 0 (with a maximum width): the size goes down, to this at the least, until no word is cut
    // between its letters ("NORTHAMPTONSHIRE") and the text takes at most maxLines lines (0: any).
    float minFontSize = 0;
    int maxLines = 0;
    float lineSpacing = 1;
    // A soft dark copy under the text, to keep it readable over the field.
    bool shadow = false;
    // A rim of this colour round the letters (none while transparent): a pop-up over the grass.
    Color outline{0, 0, 0, 0};
};
