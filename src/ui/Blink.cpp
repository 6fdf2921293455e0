/*
 * Swells the object once to 1.5 times its size and back, 0.4 seconds in all, each time the base
 * class calls Play.
 */
#include "ui/Blink.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"

using namespace ScreenParts;

void Blink::Play() {
    Scene& s = scene();
    seq = s.tweens().NewSequence();
    seq.SetTarget(&gameObject());
    seq.Append(Uniform(s, &gameObject(), 1.5f, 0.2f));
    seq.Append(Uniform(s, &gameObject(), 1, 0.2f));
}
