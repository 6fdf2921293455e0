#pragma once

#include <functional>
#include <string>

#include "platform/services/AdvertService.h"

// The advert service of a platform without an advert network: a "video" is a full-screen card the
// game draws (see Presenting) with a countdown of a few seconds. Running the countdown out is
// watching to the end; closing the card before that is a skip. Switched off, no advert is ever ready.
class LocalAdvertService : public AdvertService {
public:
    explicit LocalAdvertService(bool enabled = true, float countdownSeconds = 5);

    bool IsInitialized() const override { return true; }
    bool IsReady(std::string_view placement) const override;
    bool Show(std::string_view placement, std::function<void(AdvertResult)> done) override;
    void RequestInterstitial(std::string_view unit) override;
    bool IsInterstitialLoaded() const override { return interstitialLoaded_; }
    bool ShowInterstitial() override;

    bool enabled() const { return enabled_; }
    // Off: nothing is ready from now on; a card already up stays until it ends.
    void SetEnabled(bool on);
    float countdownSeconds() const { return countdown_; }
    void SetCountdownSeconds(float seconds);

    // A card is up.
    bool Presenting() const { return presenting_; }
    // The card pays a reward when watched (a video), or is an interstitial.
    bool PresentingRewarded() const { return rewarded_; }
    // Counts up with every card shown, so the game can vary what its card advertises.
    int cardsShown() const { return cardsShown_; }
    float SecondsLeft() const { return secondsLeft_; }
    // Runs the countdown by real seconds; at 0 the card ends as watched to the end.
    void Advance(float seconds);
    // The player closed the card: a skip before the countdown ran out.
    void Close();
    // The card could not be put up (the game has nowhere to draw it): the video failed.
    void Fail();

private:
    void End(AdvertResult result);

    bool enabled_;
    float countdown_;
    bool presenting_ = false;
    bool rewarded_ = false;
    bool interstitialLoaded_ = false;
    int cardsShown_ = 0;
    float secondsLeft_ = 0;
    std::function<void(AdvertResult)> done_;
};
