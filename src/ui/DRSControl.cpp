/*
 * Judges, each time the panel is enabled, whether the video and the coins can pay for a review,
 * then dims or pulses each button to match. Taps go through OnAdTap and OnCoinTap, which either
 * start the payment or explain in the sliding strip why it cannot be made. The two flags hold the
 * answer from the moment of enabling, and disabling the panel stops both sequences. Refusing hides
 * the panel and ends the game through GST.
 */
#include "ui/DRSControl.h"

#include <string>

#include "core/GST.h"
#include "core/IAdverts.h"
#include "core/IAndroidBackButton.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFade.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "ui/DRSbutton.h"
#include "ui/ThirdUmpireControl.h"

namespace {

constexpr float BUTTON_FADE = 0.2f;
// Ready buttons pulse between these scales, 0.3 s each way, for as long as the panel is up.
constexpr float BUTTON_SCALE = 0.3f;
constexpr float BUTTON_PULSE_SCALE = 0.33f;
constexpr float BUTTON_PULSE_HALF = 0.3f;
// The message strip rises to half the screen height, waits, and drops back.
constexpr float STRIP_TOP_Y = 0.5f;
constexpr float STRIP_MOVE = 0.5f;
constexpr float STRIP_WAIT = 0.5f;

const char* const VIDEO_NOT_READY = "PLEASE TRY AGAIN LATER";
const char* const COINS_TO_GO = " COINS TO GO";

// The label that DRSbutton points to is faded separately, so that it dims along with its button.
void Fade(Scene& scene, GameObject* o, float to) {
    if (o == nullptr) return;
    if (auto* rect = o->GetComponent<UIRect>()) UIFade::Group(scene.tweens(), *rect, to, BUTTON_FADE);
    if (auto* look = o->GetComponent<DRSbutton>(); look != nullptr && look->TextObject != nullptr) {
        if (auto* rect = look->TextObject->GetComponent<UIRect>())
            UIFade::Group(scene.tweens(), *rect, to, BUTTON_FADE);
    }
}

}  // namespace

void DRSControl::Awake() {
    FindCollaborators();
    if (CoinObject != nullptr) {
        if (auto* b = CoinObject->GetComponent<UIButton>()) b->onClick = [this] { OnCoinTap(); };
    }
    if (AdObject != nullptr) {
        if (auto* b = AdObject->GetComponent<UIButton>()) b->onClick = [this] { OnAdTap(); };
    }
}

// Called from Awake and again on each enable: what was not found the first time is looked for
// again, and what was found is kept.
void DRSControl::FindCollaborators() {
    if (adverts_ == nullptr) adverts_ = scene().FindComponent<IAdverts>();
    if (back_ == nullptr) back_ = scene().FindComponent<IAndroidBackButton>();
}

void DRSControl::OnEnable() {
    FindCollaborators();
    if (back_ != nullptr) back_->SetCurrentState(IAndroidBackButton::THIRD_UMPIRE);
    const ThirdUmpireControl* umpire = ThirdUmpireControl::instance;
    adReady_ = adverts_ != nullptr && adverts_->CanShowVideoAd();
    // Without an umpire the coin button counts as not ready, and its tap only shows the message.
    coinReady_ = umpire != nullptr && umpire->CoinBalance() >= ThirdUmpireControl::REVIEW_COINS;
    Prepare(AdObject, adReady_);
    Prepare(CoinObject, coinReady_);
    Seq1.Kill();
    if (adReady_ || coinReady_) {
        // The ready buttons beat together in one endless sequence.
        Tweens& tweens = scene().tweens();
        Seq1 = tweens.NewSequence();
        // Both buttons' tweens are inserted at the same times, so they beat in step: 0.3 s up and
        // 0.3 s down make a 0.6 s cycle. A button that is not ready is left out and keeps its base
        // scale.
        for (GameObject* button : {adReady_ ? AdObject : nullptr, coinReady_ ? CoinObject : nullptr}) {
            if (button == nullptr) continue;
            Transform& t = button->transform;
            Seq1.Insert(
                    0, tweens.Scale(t, Vector3{BUTTON_PULSE_SCALE, BUTTON_PULSE_SCALE, 1}, BUTTON_PULSE_HALF))
                .Insert(BUTTON_PULSE_HALF,
                        tweens.Scale(t, Vector3{BUTTON_SCALE, BUTTON_SCALE, 1}, BUTTON_PULSE_HALF));
        }
        Seq1.SetLoops(-1).SetTarget(&gameObject());
    }
    if (UpDownTextPanel != nullptr) UpDownTextPanel->SetActive(false);
}

// Puts the scale back as well as the opacity, because the pulse may have been stopped partway when
// the panel was last hidden.
void DRSControl::Prepare(GameObject* button, bool ready) {
    if (button == nullptr) return;
    button->transform.localScale = Vector3{BUTTON_SCALE, BUTTON_SCALE, 1};
    Fade(scene(), button, ready ? 1 : NOT_READY_OPACITY);
}

void DRSControl::OnDisable() {
    Seq1.Kill();
    Seq3.Kill();
    // With Seq3 killed, its closing callback cannot be relied on to hide the strip, so it is
    // hidden here.
    if (UpDownTextPanel != nullptr) UpDownTextPanel->SetActive(false);
}

void DRSControl::OnCoinTap() {
    if (!coinReady_) {
        CoinButton();
        return;
    }
    if (ThirdUmpireControl* umpire = ThirdUmpireControl::instance) umpire->DRSCoinButton();
    // A payment that was refused leaves the panel up: say what is missing.
    if (gameObject().activeInHierarchy()) CoinButton();
}

void DRSControl::OnAdTap() {
    // The advert is asked again at the tap, since one that was ready on enabling may be gone by
    // now.
    if (!adReady_ || adverts_ == nullptr || !adverts_->CanShowVideoAd()) {
        AdButton();
        return;
    }
    adverts_->ShowIncentivisedVideoAdd();
}

void DRSControl::AdButton() {
    ShowMessage(VIDEO_NOT_READY);
}

void DRSControl::CoinButton() {
    const ThirdUmpireControl* umpire = ThirdUmpireControl::instance;
    const int balance = umpire != nullptr ? umpire->CoinBalance() : 0;
    // The shortfall is worked out at the tap: with a price of 100 and 30 coins held, the strip
    // reads "70 COINS TO GO".
    ShowMessage(std::to_string(ThirdUmpireControl::REVIEW_COINS - balance) + COINS_TO_GO);
}

// A new message replaces one still moving: the old sequence is stopped and the slide starts over
// from the bottom. The whole trip takes 0.5 + 0.5 + 0.5 = 1.5 s.
void DRSControl::ShowMessage(const std::string& text) {
    if (UpdownText != nullptr) UpdownText->SetText(text);
    if (UpDownTextPanel == nullptr) return;
    Seq3.Kill();
    Transform& t = UpDownTextPanel->transform;
    // Reset before `down` is copied from it; a strip caught halfway up would otherwise take that
    // height as its resting place.
    t.localPosition.y = 0;
    UpDownTextPanel->SetActive(true);
    Tweens& tweens = scene().tweens();
    const Vector3 down = t.localPosition;
    Vector3 up = down;
    up.y = STRIP_TOP_Y * scene().screenSize().y;
    Seq3 = tweens.NewSequence();
    Seq3.Append(tweens.LocalMove(t, up, STRIP_MOVE).SetEase(Ease::Linear))
        .AppendInterval(STRIP_WAIT)
        .Append(tweens.LocalMove(t, down, STRIP_MOVE).SetEase(Ease::Linear))
        .AppendCallback([this] {
            if (UpDownTextPanel != nullptr) UpDownTextPanel->SetActive(false);
        });
    Seq3.SetTarget(UpDownTextPanel);
}

void DRSControl::CloseButton() {
    // Only a review on offer can be refused.
    if (!gameObject().activeInHierarchy()) return;
    // Hidden first, so the panel's sequences are stopped before the game changes state.
    gameObject().SetActive(false);
    if (GST* gst = GST::instance) gst->GoToGameOver();
}
