/*
 * Plays a single growth to full size over 0.45 s, with no loop.
 */
#include "ui/JustTween.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"

using namespace ScreenParts;

void JustTween::Play() {
    Scene& s = scene();
    // Set before the tween is made, which grows from this scale.
    SetScale(&gameObject(), {0.5f, 0.5f, 0.5f});
    seq = s.tweens().NewSequence();
    seq.SetTarget(&gameObject());
    seq.Append(Uniform(s, &gameObject(), 1, 0.45f, Ease::OutBounce));
}
