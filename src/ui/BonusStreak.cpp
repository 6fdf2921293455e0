/*
 * Each time its object is enabled, writes the current streak, flies it from right of centre to the
 * upper right corner while it swells and fades, then calls SetBounce on the time control.
 */
#include "ui/BonusStreak.h"

#include <string>

#include "core/GST.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"

using namespace ScreenParts;

void BonusStreak::OnEnable() {
    Scene& s = scene();
    if (gst_ == nullptr) gst_ = GST::instance;
    if (time_ == nullptr) time_ = TimeControl::instance;
    GameObject* self = &gameObject();
    std::string bonus = "+";
    bonus += std::to_string(gst_ != nullptr ? gst_->GetStreak() : 0);
    SetText(self, bonus);
    const float w = W(s), h = H(s);
    SetXY(self, 0.7f * w, 0.55f * h);
    seq.Kill();
    seq = s.tweens().NewSequence();
    seq.SetTarget(self);
    seq.Append(MoveXY(s, self, {0.9f * w, 0.9f * h}, 1.0f));
    seq.Insert(0.2f, Uniform(s, self, 1.6f, 0.5f));
    // The words and the dark band behind them fade together.
    seq.Insert(0.5f, FadeGroup(s, self, 0, 0.4f));
    // The fade ends at 0.5 + 0.4 = 0.9 s, before the 1.0 s move does, so the text is gone by now.
    seq.OnComplete([this] {
        if (time_ != nullptr) time_->SetBounce();
    });
}

// A full run leaves the scale at 1.6 and the opacity at 0; OnEnable resets only the position.
void BonusStreak::OnDisable() {
    seq.Kill();
    SetScale(&gameObject(), {1, 1, 1});
    SetOpacity(&gameObject(), 1);
}
