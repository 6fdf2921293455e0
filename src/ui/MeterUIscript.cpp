/*
 * Fills the meter's bar by the share of perfect runs reached and, once that is full, starts an
 * endless icon pulse. ChangeCount does both from the current totals; ResetChange stops the tweens
 * and empties the bar, and has to run before a full bar can fill again.
 */
#include "ui/MeterUIscript.h"

#include <algorithm>

#include "core/GST.h"
#include "core/Keys.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/ScreenParts.h"

using namespace ScreenParts;

MeterUIscript* MeterUIscript::instance = nullptr;

namespace {

constexpr float FILL_TIME = 0.2f;
constexpr float ICON_POP = 1.2f;
constexpr float ICON_TIME = 0.2f;

}  // namespace

void MeterUIscript::Awake() {
    instance = this;
    prefs_ = Prefs(scene().services().prefs);
    gst_ = scene().FindComponent<GST>();
    gameObject().SetActive(false);
}

void MeterUIscript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MeterUIscript::MeterON() {
    gameObject().SetActive(true);
}

void MeterUIscript::MeterOFF() {
    // Resets while the object is still active, so the next MeterON shows an empty bar.
    ResetChange();
    gameObject().SetActive(false);
}

void MeterUIscript::ResetChange() {
    seq.Kill();
    seq2.Kill();
    // True means the endless pulse has not begun; ChangeCount clears it to start just one.
    istweening = true;
    changeData = 0;
    SetScale(ChangeUI, {1, 0, 1});
    SetScale(SixIconUI, {1, 1, 1});
}

void MeterUIscript::ChangeCount() {
    // A bar already at full height stays as it is until ResetChange.
    if (ChangeUI == nullptr || ChangeUI->transform.localScale.y >= 1) return;
    if (gst_ == nullptr) gst_ = GST::instance;
    seq.Kill();
    const int perfect = gst_ != nullptr ? gst_->GetTotalPerfectRuns() : 0;
    // A stored threshold of 0 or less would divide by zero: one perfect run fills the bar then.
    const int needed = std::max(1, prefs_.Get(Keys::ObjectiveRewad_Sixes));
    // 3 perfect runs of 6 needed give 0.5; 8 of 6 are held at 1.
    const float f = std::clamp(static_cast<float>(perfect) / static_cast<float>(needed), 0.0f, 1.0f);

    Scene& s = scene();
    seq = s.tweens().NewSequence();
    seq.SetTarget(&gameObject());
    seq.Append(ScaleTo(s, ChangeUI, {1, f, 1}, FILL_TIME, Ease::OutBounce));
    seq.Join(Uniform(s, SixIconUI, ICON_POP, ICON_TIME, Ease::OutBounce));
    seq.Append(Uniform(s, SixIconUI, 1, ICON_TIME, Ease::OutBounce));
    changeData = f;
    if (f >= 1 && istweening && SixIconUI != nullptr) {
        istweening = false;
        seq2 = s.tweens().NewSequence();
        seq2.SetTarget(&gameObject());
        seq2.Append(Uniform(s, SixIconUI, ICON_POP, ICON_TIME, Ease::OutBounce));
        seq2.Append(Uniform(s, SixIconUI, 1, ICON_TIME, Ease::OutBounce));
        seq2.SetLoops(-1);
    }
}
