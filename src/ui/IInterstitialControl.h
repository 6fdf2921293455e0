#pragma once

// The interstitial advert shown as the game-over screen opens (on the object named "AdsControl").
class IInterstitialControl {
public:
    virtual ~IInterstitialControl() = default;
    virtual void ShowInterstitial() = 0;
};
