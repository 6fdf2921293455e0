/*
 * Keeps a UI element's place and size, and answers where it lands on the screen. Position,
 * rotation and scale live in the transform, while size, pivot and opacity live here, so the screen
 * queries combine the two on each call and cache nothing. Placing or sizing by fractions writes
 * plain pixels at once and remembers the fractions, which OnScreenResized later uses to follow a
 * new screen size.
 */
#include "platform/ui/UIRect.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"

void UIRect::SetLocalPosition(Vector2 p) {
    transform().localPosition.x = p.x;
    transform().localPosition.y = p.y;
    placedByFraction_ = false;
}

Vector2 UIRect::LocalPosition() const {
    return {transform().localPosition.x, transform().localPosition.y};
}

void UIRect::PlaceByFraction(float fx, float fy) {
    const Vector2 screen = ScreenSize();
    SetLocalPosition({fx * screen.x, fy * screen.y});
    // Set after SetLocalPosition, which clears the flag; the other way round the element would
    // stop following resizes.
    placedByFraction_ = true;
    positionFraction_ = {fx, fy};
}

void UIRect::SetSizeByFraction(float fw, float fh) {
    const Vector2 screen = ScreenSize();
    size = {fw * screen.x, fh * screen.y};
    sizedByFraction_ = true;
    sizeFraction_ = {fw, fh};
}

Vector2 UIRect::ScreenSize() const {
    return scene().screenSize();
}

Vector2 UIRect::ScreenPosition() const {
    const Vector3 p = transform().position();
    return {p.x, p.y};
}

ScreenRect UIRect::LocalRect() const {
    // A 200 by 100 element with pivot (0.5, 0) gives x -100, y 0, so the local origin is the
    // pivot.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

ScreenRect UIRect::ScreenBounds() const {
    return ScreenBoundsOf(LocalRect());
}

ScreenRect UIRect::ScreenBoundsOf(ScreenRect local) const {
    const Vector3 corners[4] = {
        transform().TransformPoint({local.x, local.y, 0}),
        transform().TransformPoint({local.right(), local.y, 0}),
        transform().TransformPoint({local.x, local.top(), 0}),
        transform().TransformPoint({local.right(), local.top(), 0}),
    };
    // Any corner may be the extreme one once the element is flipped, so all four are compared and
    // width and height never come out negative.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool UIRect::ContainsScreenPoint(Vector2 point, float padding) const {
    const Vector2 scale = ScreenScale();
    // A collapsed element (scale 0, as a plate before it grows) covers nothing.
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
    const Vector3 local = transform().InverseTransformPoint({point.x, point.y, 0});
    // Padding is in screen pixels; bring it into local units.
    const float padX = padding / std::fabs(scale.x);
    // With padding 10 and scale 2 this is 5 local units; the absolute value keeps a flipped
    // element's padding widening it.
    const float padY = padding / std::fabs(scale.y);
    const ScreenRect r = LocalRect();
    return local.x >= r.x - padX && local.x <= r.right() + padX && local.y >= r.y - padY &&
           local.y <= r.top() + padY;
}

float UIRect::EffectiveOpacity() const {
    float product = 1;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        // Ancestors without a UIRect leave the product as it is.
        if (const UIRect* r = t->gameObject().GetComponent<UIRect>())
            product *= std::clamp(r->opacity, 0.0f, 1.0f);
    }
    return product;
}

float UIRect::ScreenRotation() const {
    float degrees = 0;
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) degrees += t->localEulerAngles.z;
    return degrees;
}

Vector2 UIRect::ScreenScale() const {
    const Vector3 s = transform().lossyScale();
    return {s.x, s.y};
}

void UIRect::OnScreenResized(Vector2 oldSize, Vector2 newSize) {
    if (placedByFraction_) {
        // Only the difference is added: at fraction 0.5, going from 1000 to 1200 wide moves an
        // element from 530 to 630, keeping its offset of 30.
        transform().localPosition.x += positionFraction_.x * (newSize.x - oldSize.x);
        transform().localPosition.y += positionFraction_.y * (newSize.y - oldSize.y);
    }
    // Size is recomputed whole, so a value written straight to it since is replaced.
    if (sizedByFraction_) size = {sizeFraction_.x * newSize.x, sizeFraction_.y * newSize.y};
}
