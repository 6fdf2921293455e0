/*
 * Converts float samples to 16-bit ones, clamping before scaling: 1.5 becomes 32767 and -0.5
 * becomes -16384.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

AudioClip AudioClip::FromFloats(std::string name, const std::vector<float>& samples) {
    AudioClip clip{std::move(name), {}};
    clip.samples.reserve(samples.size());
    for (const float s : samples) {
        clip.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * FULL_SCALE)));
    }
    return clip;
}
