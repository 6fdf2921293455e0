#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"
#include "platform/ui/ScreenRect.h"

// The place and size of a UI element. Its position is transform.localPosition in screen pixels
// relative to the parent (for children of the canvas: from the bottom-left of the screen, y up), and
// marks the element's pivot; scale is localScale and rotation localEulerAngles.z, so the engine's
// tweens and SetActive work on UI elements unchanged.
class UIRect : public Component {
public:
    UIRect() = default;
    explicit UIRect(Vector2 size_, Vector2 pivot_ = {0.5f, 0.5f}) : size(size_), pivot(pivot_) {}

    Vector2 size{100, 100};
    // The point of the rectangle that sits on the position, as fractions of the size (0, 0 = bottom-left).
    Vector2 pivot{0.5f, 0.5f};
    // Multiplies the opacity of this element and of everything under it (fading a whole panel).
    float opacity = 1;
    // Children outside this rectangle are neither drawn nor touched (a scrolling strip's window).
    bool clipChildren = false;

    // Position relative to the parent, in pixels.
    void SetLocalPosition(Vector2 p);
    Vector2 LocalPosition() const;
    // Position by fractions of the screen width and height; kept in step when the screen is resized.
    void PlaceByFraction(float fx, float fy);
    // Size by fractions of the screen width and height; kept in step when the screen is resized.
    void SetSizeByFraction(float fw, float fh);
    bool placedByFraction() const { return placedByFraction_; }

    // The pivot point on the screen.
    Vector2 ScreenPosition() const;
    // The rectangle on the screen, ignoring rotation (scale included).
    ScreenRect ScreenBounds() const;
    // The screen box round any rectangle in the element's local space (a text's block, say).
    ScreenRect ScreenBoundsOf(ScreenRect local) const;
    // The point in this element's rectangle, rotation and scale included; padding widens it on every side.
    bool ContainsScreenPoint(Vector2 point, float padding = 0) const;
    // The rectangle in local units around the pivot: x, y is its bottom-left corner.
    ScreenRect LocalRect() const;
    // This element's opacity times its UI ancestors'.
    float EffectiveOpacity() const;
    // Rotation on the screen in degrees, counter-clockwise (the sum of the UI ancestors' z angles).
    float ScreenRotation() const;
    // Scale on the screen (the product of the local scales).
    Vector2 ScreenScale() const;

    // Called by the canvas when the screen changes size: fraction-placed elements keep their fraction
    // and any offset a tween has added.
    void OnScreenResized(Vector2 oldSize, Vector2 newSize);

private:
    Vector2 ScreenSize() const;

    bool placedByFraction_ = false;
    Vector2 positionFraction_{};
    bool sizedByFraction_ = false;
    Vector2 sizeFraction_{};
};
