/*
 * Bobs its object endlessly between two heights, 0.4 s each way, once a random delay is over.
 */
#include "ui/ImageJump.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"

using namespace ScreenParts;

void ImageJump::Play() {
    const float delay = static_cast<float>(scene().random().Range(0, 2));
    // The sequence is built inside the delayed call, so until then seq holds nothing new.
    Invoke("Bob", delay, [this] {
        Scene& s = scene();
        seq = s.tweens().NewSequence();
        seq.SetTarget(&gameObject());
        seq.Append(MoveY(s, &gameObject(), Height(highHeight), 0.4f));
        seq.Append(MoveY(s, &gameObject(), Height(lowHeight), 0.4f));
        seq.SetLoops(-1);
    });
}
