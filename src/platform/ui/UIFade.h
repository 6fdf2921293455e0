#pragma once

#include "platform/tween/Tweens.h"

class UIImage;
class UIRect;
class UIText;

// Opacity tweens for UI elements, tied to the element's object so that they end with it. Moves,
// scales and turns need nothing special: the engine's transform tweens work on UI elements as they are.
class UIFade {
public:
    // The element and everything under it (a panel coming or going).
    static Tween Group(Tweens& tweens, UIRect& rect, float to, float duration);
    static Tween Image(Tweens& tweens, UIImage& image, float to, float duration);
    static Tween Text(Tweens& tweens, UIText& text, float to, float duration);
};
