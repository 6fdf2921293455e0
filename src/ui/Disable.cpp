/*
 * Plays a one-shot bounce from zero up to the scale found in Awake, then switches the object off.
 */
#include "ui/Disable.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"

using namespace ScreenParts;

void Disable::Awake() {
    size_ = transform().localScale;
}

void Disable::Play() {
    Scene& s = scene();
    SetScale(&gameObject(), {0, 0, 0});
    seq = s.tweens().NewSequence();
    seq.SetTarget(&gameObject());
    seq.Append(ScaleTo(s, &gameObject(), size_, 1, Ease::OutBounce));
    seq.OnComplete([this] {
        gameObject().SetActive(false);
        // Left at scale 1 while hidden; the next Play starts from zero again.
        SetScale(&gameObject(), {1, 1, 1});
    });
}
