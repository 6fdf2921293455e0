/*
 * Builds one looping sequence that nudges the visible buttons one after another, following a
 * delay.
 */
#include "ui/StripButton.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"

using namespace ScreenParts;

void StripButton::Rest() {
    for (GameObject* b : buttons) SetScale(b, {1, 1, 1});
}

void StripButton::Play() {
    Invoke("Strip", 2, [this] {
        Scene& s = scene();
        seq = s.tweens().NewSequence();
        seq.SetTarget(&gameObject());
        seq.AppendInterval(0.3f);
        for (GameObject* b : buttons) {
            // Visibility is read once, as the sequence is built: a button shown later joins only
            // when Play runs again.
            if (!Shown(b)) continue;
            seq.AppendInterval(0.1f);
            seq.Append(Uniform(s, b, 1.1f, 0.2f, Ease::OutElastic));
            seq.AppendInterval(0.3f);
            seq.Append(Uniform(s, b, 0.9f, 0.3f));
        }
        seq.SetLoops(-1);
    });
}
