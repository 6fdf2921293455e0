/*
 * Runs two kinds of advert: videos the player watches for a reward, and interstitials. A finished
 * video goes from the service's callback through OnVideoEnded to SeenAd, which calls DRS or gives
 * coins, depending on the screen the player is on. Interstitials are requested ahead, in Start and
 * after each one shown, and showInterStitial holds them back by time and by purchase. Awake must
 * run before Start, since it fetches the service that the first request goes to.
 */
#include "store/AdControl.h"

#include "core/GST.h"
#include "core/IAndroidBackButton.h"
#include "core/ISoundControl.h"
#include "core/Keys.h"
#include "core/Store.h"
#include "core/TeamID.h"
#include "levels/TimeControl.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/save/EconomyStore.h"
#include "platform/services/AdvertService.h"
#include "services/Analytics.h"
#include "store/STI.h"

AdControl* AdControl::instance = nullptr;

namespace {

constexpr float COIN_LABEL_SECONDS = 4.1f;
constexpr float COIN_PARTICLE_SECONDS = 6;

}  // namespace

void AdControl::Awake() {
    instance = this;
    timeCount = 0;
    prefs_ = Prefs(scene().services().prefs);
    service_ = scene().services().adverts;
}

void AdControl::Start() {
    timeCount = static_cast<float>(scene().time().time);
    firstGame = true;
    RequestInterstitial();
}

void AdControl::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool AdControl::CanShowVideoAd() const {
    return service_ != nullptr && service_->IsInitialized() && service_->IsReady(PLACEMENT);
}

void AdControl::ShowIncentivisedVideoAdd() {
    if (!CanShowVideoAd()) return;
    // The event is sent only when the service agreed to show the video.
    if (!service_->Show(PLACEMENT, [this](AdvertResult r) { OnVideoEnded(r); })) return;
    if (Analytics::instance != nullptr) Analytics::instance->SendEvent(AnalKeys::VideoAdViewStarted, -10);
}

void AdControl::OnVideoEnded(AdvertResult result) {
    if (result == AdvertResult::Finished) {
        ++videosFinished_;
        SeenAd();
        return;
    }
    ++videosSkipped_;
}

void AdControl::SeenAd() {
    const IAndroidBackButton* back = scene().FindComponent<IAndroidBackButton>();
    // In this state the reward is the DRS call, and nothing below runs: no coins, no label, no
    // stored flags.
    if (back != nullptr && back->GetCurrentState() == IAndroidBackButton::THIRD_UMPIRE) {
        if (GST::instance != nullptr) GST::instance->DRS();
        return;
    }
    if (GST::instance != nullptr) GST::instance->ReallyShowPanel(false);
    if (EconomyStore* economy = scene().services().economy) economy->Give(Store::GOLD_COIN_ID, VIDEO_COINS);
    if (TimeControl::instance != nullptr) TimeControl::instance->CoinParticle(true);
    if (auto* sound = scene().FindComponent<ISoundControl>()) sound->PlayClip(SoundList::WinGift);
    prefs_.Set(Keys::ViewAd, 1);
    prefs_.Set(Keys::SeenAVideo, 1);
    if (AdNumCoin != nullptr) AdNumCoin->SetActive(true);
    // Read after the panel is hidden and compared 4.1 s later, when the label goes; the particles
    // run on until 6 s.
    const int shownIn = GST::instance != nullptr ? GST::instance->CurrentState() : 0;
    Invoke("HideCoinLabel", COIN_LABEL_SECONDS, [this, shownIn] {
        if (AdNumCoin != nullptr) AdNumCoin->SetActive(false);
        // The menu comes back only to a player still where the video was watched: one who went on
        // (the back key to a new game) would find the game-over menu over the level screen.
        const IAndroidBackButton* back = scene().FindComponent<IAndroidBackButton>();
        const bool stayed = back == nullptr || back->GetCurrentState() == IAndroidBackButton::GAME_OVER;
        if (GST::instance != nullptr && GST::instance->CurrentState() == shownIn && stayed)
            GST::instance->ReallyShowPanel(true);
    });
    Invoke("CoinParticleOff", COIN_PARTICLE_SECONDS, [] {
        if (TimeControl::instance != nullptr) TimeControl::instance->CoinParticle(false);
    });
}

// Without an economy store the answer is false, so interstitials stay possible.
bool AdControl::RemoveAdsOwned() const {
    const EconomyStore* economy = scene().services().economy;
    return economy != nullptr && economy->GetBalance(STI::GetTeamID(TeamID::RemoveAds)) > 0;
}

void AdControl::RequestInterstitial() {
    if (service_ == nullptr) return;
    service_->RequestInterstitial(interstitialUnit);
    // The load may finish later than this, so showInterStitial asks again before showing.
    interstitial = service_->IsInterstitialLoaded();
}

void AdControl::showInterStitial() {
    // A player who paid to be rid of adverts sees none, whatever else holds.
    if (RemoveAdsOwned()) return;
    const float now = static_cast<float>(scene().time().time);
    // The first call to get here shows nothing and just clears firstGame. Later ones need more
    // than showAdTime seconds since Start or since the last interstitial shown. A failed show
    // leaves timeCount alone, so the next call can try again without a new wait.
    if (service_ != nullptr && !firstGame && now - timeCount > showAdTime) {
        interstitial = service_->IsInterstitialLoaded();
        if (interstitial && service_->ShowInterstitial()) {
            ++interstitialsShown_;
            timeCount = now;
            RequestInterstitial();
            return;
        }
    }
    firstGame = false;
}
