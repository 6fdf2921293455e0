#pragma once

#include <string>
#include <vector>

// Every clip and the device share one rate, so mixing never resamples.
inline constexpr int SAMPLE_RATE = 44100;

// A clip's place in the device's clip list; NO_CLIP for none.
using ClipId = int;
inline constexpr ClipId NO_CLIP = -1;

// A mono sound in memory, samples in [-1, 1] at SAMPLE_RATE.
struct AudioClip {
    std::string name;
    std::vector<float> samples;

    float Seconds() const { return static_cast<float>(samples.size()) / SAMPLE_RATE; }
};
