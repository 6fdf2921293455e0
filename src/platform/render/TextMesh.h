#pragma once

#include <string>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"

// Text standing in the world at its object's position, parallel to the screen (the "3D text" of
// the field: the score over the pitch, the "wide" sign).
class TextMesh : public Component {
public:
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    std::string text;
    // Height of one line in world units, multiplied by the object's world y scale.
    float characterSize = 0.25f;
    Color color = Color::White();
    Anchor anchor = Anchor::MiddleCenter;
    bool bold = true;
    bool visible = true;
    // Lines are split at '\n'.
    float lineSpacing = 1.0f;
    float sortBias = 0.0f;
    // A rim round the letters, as a fraction of the line height; keeps a sign readable on any ground.
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0.07f;

    bool ShouldDraw() const { return visible && !text.empty() && color.a > 0.0f && isActiveAndEnabled(); }
};
