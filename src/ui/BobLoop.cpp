#include "ui/BobLoop.h"

#include "platform/ui/ScreenParts.h"

void BobLoop::OnEnable() {
    seq.Kill();
    CancelInvoke();
    Play();
}

void BobLoop::OnDisable() {
    seq.Kill();
    CancelInvoke();
}

float BobLoop::Height(float fraction) const {
    return fraction * ScreenParts::H(scene());
}
