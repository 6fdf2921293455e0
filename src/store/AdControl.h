#pragma once

#include <string>

#include "core/IAdverts.h"
#include "core/Prefs.h"
#include "platform/runtime/Component.h"
#include "ui/IInterstitialControl.h"

class AdvertService;
class GameObject;
enum class AdvertResult;

// The rewarded videos and the interstitials (on the object named "AdsControl"). A video watched to the
// end from the menus pays 20 coins; watched while the review offer is up it pays for the review.
// Skipped and failed videos pay nothing. Interstitials keep 150 s of game time apart, never come first
// in a run and never once remove-ads is owned.
class AdControl : public Component, public IAdverts, public IInterstitialControl {
public:
    static AdControl* instance;

    static constexpr const char* PLACEMENT = "rewardedVideoZone";
    static constexpr int VIDEO_COINS = 20;

    // An interstitial is loaded.
    bool interstitial = false;
    // Game time of the last interstitial.
    float timeCount = 0;
    float showAdTime = 150;
    bool firstGame = true;
    // The label that shows the 20 coins won.
    GameObject* AdNumCoin = nullptr;
    // The interstitial advert unit (a build setting).
    std::string interstitialUnit = "local-interstitial";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool CanShowVideoAd() const override;
    void ShowIncentivisedVideoAdd() override;
    void ShowInterstitial() override { showInterStitial(); }

    // The reward of a video watched to the end.
    void SeenAd();
    void RequestInterstitial();
    void showInterStitial();

    // Counts of this run, for the screens' tests and the built-in player's report.
    int videosFinished() const { return videosFinished_; }
    int videosSkipped() const { return videosSkipped_; }
    int interstitialsShown() const { return interstitialsShown_; }

private:
    void OnVideoEnded(AdvertResult result);
    bool RemoveAdsOwned() const;

    AdvertService* service_ = nullptr;
    Prefs prefs_;
    int videosFinished_ = 0;
    int videosSkipped_ = 0;
    int interstitialsShown_ = 0;
};
