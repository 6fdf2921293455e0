/*
 * Builds an endless pulse on the share button when the panel is enabled and kills it on disable,
 * so each opening starts afresh.
 */
#include "ui/SharePanelControl.h"

#include "core/IAndroidBackButton.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"

using namespace ScreenParts;

void SharePanelControl::OnEnable() {
    if (ShareButton == nullptr) return;
    seq.Kill();
    Scene& s = scene();
    seq = s.tweens().NewSequence();
    seq.SetTarget(ShareButton);
    seq.Append(Uniform(s, ShareButton, PULSE_HIGH, PULSE_STEP));
    seq.Append(Uniform(s, ShareButton, PULSE_LOW, PULSE_STEP));
    seq.AppendInterval(PULSE_REST);
    // One loop lasts 0.2 + 0.2 + 1.0 = 1.4 seconds.
    seq.SetLoops(-1);
}

void SharePanelControl::OnDisable() {
    seq.Kill();
    // The kill can land mid-pulse, so the resting size is put back by hand.
    SetScale(ShareButton, {PULSE_LOW, PULSE_LOW, 1});
}

void SharePanelControl::CloseButton() {
    if (auto* back = scene().FindComponent<IAndroidBackButton>())
        back->SetCurrentState(IAndroidBackButton::GAME_OVER);
    Show(&gameObject(), false);
}
