#include "platform/audio/VolumeFade.h"

#include <algorithm>

namespace {

// Frame deltas summed in floats fall a hair short of the whole; a fade that close is done.
constexpr float ON_TIME = 1e-4f;

}  // namespace

void VolumeFade::Start(float from, float to, float seconds, FadeClock clock) {
    from_ = from;
    to_ = to;
    duration_ = std::max(seconds, 0.0f);
    elapsed_ = 0;
    clock_ = clock;
    active_ = true;
}

float VolumeFade::Advance(float seconds) {
    if (!active_) return to_;
    elapsed_ += std::max(seconds, 0.0f);
    if (elapsed_ >= duration_ - ON_TIME) {
        active_ = false;
        return to_;
    }
    return from_ + (to_ - from_) * (elapsed_ / duration_);
}
