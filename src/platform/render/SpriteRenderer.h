#pragma once

#include <string>

#include "platform/runtime/Color.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"
#include "platform/runtime/Vector3.h"

// A flat picture in the world, drawn at its object's position (the picture's pivot sits there).
// Its world size is the picture's pixels ÷ pixelsPerUnit × the object's world scale; a negative
// world x scale mirrors it. Plain data: the game sets it, the world renderer draws it.
class SpriteRenderer : public Component {
public:
    enum class Facing {
        // Parallel to the screen, whatever the camera's pitch: figures seen from above stay readable.
        Billboard,
        // Standing up, turned only about y to face the camera.
        Upright,
        // Lying on the ground plane at the object's height (a ball's shadow, a mark on the pitch).
        Flat,
    };

    // The full picture name, e.g. "Teams/sheetIN1/Batsman_Front".
    std::string sprite;
    // Shown instead of sprite while off is set (the stumps with their bails off).
    std::string offSprite;
    bool off = false;
    // Multiplies the picture; alpha 0 draws nothing.
    Color color = Color::White();
    bool visible = true;
    Facing facing = Facing::Billboard;
    // Drawn later (in front) among sprites at about the same depth; in world units of depth.
    float sortBias = 0.0f;
    // A soft dark ellipse on the ground (y = 0) under the object.
    bool shadow = false;
    // Full width and depth of the shadow ellipse, in world units (scaled by the object's world scale).
    Vector2 shadowSize{0.3f, 0.12f};
    Vector3 shadowOffset{};
    float shadowOpacity = 0.35f;
    // When the picture cannot be found: a plain tinted rectangle of this world size, pivoted at the
    // bottom middle (placeholders); zero draws nothing.
    Vector2 fallbackSize{};

    // The picture name to draw now.
    const std::string& ShownSprite() const { return off && !offSprite.empty() ? offSprite : sprite; }
    // Visible, enabled, on an active object, and not fully transparent.
    bool ShouldDraw() const { return visible && color.a > 0.0f && isActiveAndEnabled(); }
};
