#pragma once

#include <functional>
#include <string_view>

// How a shown video ended.
enum class AdvertResult { Finished, Skipped, Failed };

// The video and interstitial advert service of the platform. A phone build puts an advert network
// behind it; the desktop build has the local service, which shows the game's own cards.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    // The service came up and can be asked for videos.
    virtual bool IsInitialized() const = 0;
    // A video of this placement can be shown now.
    virtual bool IsReady(std::string_view placement) const = 0;
    // Shows a video of the placement; done is told once how it ended. False, and done never called,
    // when no video is ready.
    virtual bool Show(std::string_view placement, std::function<void(AdvertResult)> done) = 0;

    // Loads an interstitial for the advert unit.
    virtual void RequestInterstitial(std::string_view unit) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    // Shows the loaded interstitial (it is used up); false when none is loaded.
    virtual bool ShowInterstitial() = 0;
};
