/*
 * Presents one full-screen card at a time. Show and ShowInterstitial put it up and start its
 * countdown. Advance, Close and Fail then finish it through End, which clears the state and hands
 * the result to the listener, if there is one.
 */
#include "platform/services/LocalAdvertService.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float SHORTEST_COUNTDOWN = 0.5f;

}  // namespace

LocalAdvertService::LocalAdvertService(bool enabled, float countdownSeconds)
    : enabled_(enabled), countdown_(5) {
    SetCountdownSeconds(countdownSeconds);
}

void LocalAdvertService::SetEnabled(bool on) {
    enabled_ = on;
    if (!on) interstitialLoaded_ = false;
}

void LocalAdvertService::SetCountdownSeconds(float seconds) {
    // NaN or infinity leaves the old countdown in place, which is why the constructor sets 5
    // first; 0.1 is raised to 0.5.
    if (std::isfinite(seconds)) countdown_ = std::max(seconds, SHORTEST_COUNTDOWN);
}

bool LocalAdvertService::IsReady(std::string_view) const {
    return enabled_ && !presenting_;
}

bool LocalAdvertService::Show(std::string_view placement, std::function<void(AdvertResult)> done) {
    if (!IsReady(placement)) return false;
    presenting_ = true;
    rewarded_ = true;
    secondsLeft_ = countdown_;
    ++cardsShown_;
    done_ = std::move(done);
    return true;
}

void LocalAdvertService::RequestInterstitial(std::string_view) {
    interstitialLoaded_ = enabled_;
}

bool LocalAdvertService::ShowInterstitial() {
    // Needs no check of enabled_, as SetEnabled(false) already clears the loaded interstitial.
    if (!interstitialLoaded_ || presenting_) return false;
    interstitialLoaded_ = false;
    presenting_ = true;
    rewarded_ = false;
    secondsLeft_ = countdown_;
    ++cardsShown_;
    done_ = nullptr;
    return true;
}

void LocalAdvertService::Advance(float seconds) {
    // Written as a negated comparison so that NaN is turned away too.
    if (!presenting_ || !(seconds > 0)) return;
    secondsLeft_ = std::max(0.0f, secondsLeft_ - seconds);
    if (secondsLeft_ <= 0) End(AdvertResult::Finished);
}

void LocalAdvertService::Close() {
    if (presenting_) End(AdvertResult::Skipped);
}

void LocalAdvertService::Fail() {
    if (presenting_) End(AdvertResult::Failed);
}

void LocalAdvertService::End(AdvertResult result) {
    // Must come before the listener runs, or its call to Show would find IsReady false.
    presenting_ = false;
    secondsLeft_ = 0;
    // The listener may show the next card at once: take it out first.
    std::function<void(AdvertResult)> done = std::move(done_);
    done_ = nullptr;
    if (done) done(result);
}
