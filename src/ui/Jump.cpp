/*
 * Builds an endless hop: a pause, a quick rise, then a slower fall that bounces.
 */
#include "ui/Jump.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"

using namespace ScreenParts;

void Jump::Play() {
    Scene& s = scene();
    seq = s.tweens().NewSequence();
    seq.SetTarget(&gameObject());
    seq.AppendInterval(2);
    seq.Append(MoveY(s, &gameObject(), Height(upHeight), 0.3f));
    seq.Append(MoveY(s, &gameObject(), Height(restHeight), 0.5f, Ease::OutBounce));
    if (leaderButton != nullptr) {
        seq.Append(MoveY(s, leaderButton, Height(leaderUp), 0.3f));
        seq.Append(MoveY(s, leaderButton, Height(leaderRest), 0.5f, Ease::OutBounce));
    }
    // One round lasts 2 + 0.3 + 0.5 = 2.8 s, or 3.6 s when the leader button hops too.
    seq.SetLoops(-1);
}
