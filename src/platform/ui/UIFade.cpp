/*
 * Each fade goes through one template that tweens the element's own opacity field in place.
 */
#include "platform/ui/UIFade.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace {

template <class T>
Tween FadeOpacity(Tweens& tweens, T& element, float to, float duration) {
    // The lambdas run after this call returns, so the pointer must stay valid: SetTarget ends the
    // tween with the element's object.
    T* e = &element;
    return tweens.Float([e] { return e->opacity; }, [e](float v) { e->opacity = v; }, to, duration)
        .SetTarget(&element.gameObject());
}

}  // namespace

// Writes only the rect's opacity; children keep theirs, which it multiplies.
Tween UIFade::Group(Tweens& tweens, UIRect& rect, float to, float duration) {
    return FadeOpacity(tweens, rect, to, duration);
}

Tween UIFade::Image(Tweens& tweens, UIImage& image, float to, float duration) {
    return FadeOpacity(tweens, image, to, duration);
}

Tween UIFade::Text(Tweens& tweens, UIText& text, float to, float duration) {
    return FadeOpacity(tweens, text, to, duration);
}
