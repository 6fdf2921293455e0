/*
 * Runs a subclass's loop while its object is enabled. Enabling stops whatever was running and
 * records the rest pose before Play can move anything; disabling only stops it.
 */
#include "ui/BobLoop.h"

#include "core/MotionSetting.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/ScreenParts.h"

void BobLoop::OnEnable() {
    seq.Kill();
    CancelInvoke();
    KeepRest();
    if (OnlyMotion() && MotionReduced(scene())) {
        Rest();
        return;
    }
    Play();
}

void BobLoop::OnDisable() {
    seq.Kill();
    CancelInvoke();
}

void BobLoop::MotionChanged() {
    if (!gameObject().activeInHierarchy() || !OnlyMotion()) return;
    seq.Kill();
    CancelInvoke();
    Rest();
    if (!MotionReduced(scene())) Play();
}

void BobLoop::KeepRest() {
    // Recorded on the first enable alone: a later one may find the object mid-swing and would take
    // that for rest.
    if (restKept_) return;
    restKept_ = true;
    restPosition_ = transform().localPosition;
    restScale_ = transform().localScale;
}

void BobLoop::Rest() {
    transform().localPosition = restPosition_;
    transform().localScale = restScale_;
}

float BobLoop::Height(float fraction) const {
    return fraction * ScreenParts::H(scene());
}
