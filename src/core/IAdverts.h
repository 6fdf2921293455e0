#pragma once

// The rewarded video adverts, as the screens ask for them.
class IAdverts {
public:
    virtual ~IAdverts() = default;
    // The video service is up and the "rewardedVideoZone" placement has a video ready.
    virtual bool CanShowVideoAd() const = 0;
    // Shows the video when one is ready; nothing otherwise. The reward comes later, when it was
    // watched to the end.
    virtual void ShowIncentivisedVideoAdd() = 0;
};
