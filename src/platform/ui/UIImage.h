#pragma once

#include <string>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"

// Borders of a nine-slice picture in picture pixels: the corners keep their size, the edges and the
// middle stretch.
struct SliceBorders {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool any() const { return left > 0 || right > 0 || top > 0 || bottom > 0; }
};

// A soft shadow drawn under a box, offset in screen pixels (y up).
struct SoftShadow {
    bool on = false;
    Vector2 offset{0, -4};
    float blur = 8;
    Color color{0, 0, 0, 0.35f};
};

// A picture (by name) or a plain box with rounded corners, filling the element's UIRect.
class UIImage : public Component {
public:
    UIImage() = default;
    explicit UIImage(std::string picture_) : picture(std::move(picture_)) {}

    // The picture's name; empty draws a box of the colour.
    std::string picture;
    Color color = Color::White();
    // The element's own opacity (the UIRect's opacity multiplies it with its parents').
    float opacity = 1;
    // Keeps the picture's proportions inside the rectangle (centred) instead of stretching it.
    bool preserveAspect = false;
    SliceBorders slice;
    // The corners of a box, in screen pixels (0 = square).
    float cornerRadius = 0;
    SoftShadow shadow;
    // Blocks touches to what lies below it (a backdrop does; a decoration may not).
    bool raycastTarget = true;

    // The alpha this image itself contributes.
    float VisibleAlpha() const { return opacity * color.a; }
};
