/*
 * Fades a coin picture in and out whenever its object is enabled and pays the coins from callbacks
 * in the same sequence. Give counts what the current showing has paid, so the last callback and an
 * early OnDisable can each pay just the remainder.
 */
#include "store/BonusCoinTween.h"

#include "core/ISoundControl.h"
#include "core/Store.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/ui/UIFade.h"
#include "platform/ui/UIImage.h"

namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float HOLD_SECONDS = 1;
constexpr float SECOND_COIN_SECONDS = 0.5f;

}  // namespace

void BonusCoinTween::Give(int coins) {
    if (coins <= 0) return;
    if (EconomyStore* economy = scene().services().economy) economy->Give(Store::GOLD_COIN_ID, coins);
    if (auto* sound = scene().FindComponent<ISoundControl>()) sound->PlayClip(SoundList::CollectCoin);
    paidThisShowing_ += coins;
    given_ += coins;
}

void BonusCoinTween::OnEnable() {
    seq.Kill();
    showing_ = true;
    paidThisShowing_ = 0;
    if (coin == nullptr) coin = gameObject().GetComponent<UIImage>();
    Tweens& tweens = scene().tweens();
    seq = tweens.NewSequence();
    seq.SetTarget(&gameObject());
    if (coin != nullptr) {
        coin->opacity = 0;
        seq.Append(UIFade::Image(tweens, *coin, 1, FADE_SECONDS));
        seq.AppendInterval(HOLD_SECONDS);
        seq.Append(UIFade::Image(tweens, *coin, 0, FADE_SECONDS));
    } else {
        // Without a picture the wait is as long: 2 * 0.2 + 1 = 1.4 s to the first coin, 1.9 s to
        // the second.
        seq.AppendInterval(2 * FADE_SECONDS + HOLD_SECONDS);
    }
    seq.AppendCallback([this] { Give(1); });
    seq.AppendInterval(SECOND_COIN_SECONDS);
    seq.AppendCallback([this] {
        Give(COINS - paidThisShowing_);
        // Cleared before SetActive(false), so that OnDisable sees a finished showing and returns
        // early.
        showing_ = false;
        gameObject().SetActive(false);
    });
}

void BonusCoinTween::OnDisable() {
    seq.Kill();
    if (!showing_) return;
    showing_ = false;
    // The scene closing pays nothing.
    if (gameObject().destroyed()) return;
    // Cut off before the first coin this pays 2 - 0 = 2, between the two coins 2 - 1 = 1.
    Give(COINS - paidThisShowing_);
    if (coin != nullptr) coin->opacity = 1;
}
