#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every clip and the device share one rate, so mixing never resamples.
inline constexpr int SAMPLE_RATE = 44100;

// The stored sample that stands for 1.0; -FULL_SCALE stands for -1.0.
inline constexpr int16_t FULL_SCALE = 32767;

// A clip's place in the device's clip list; NO_CLIP for none.
using ClipId = int;
inline constexpr ClipId NO_CLIP = -1;

// A mono sound in memory at SAMPLE_RATE, kept as 16-bit samples: half the memory of floats, in
// steps far below anything heard. A clip without samples is known by name only and sounds as nothing.
struct AudioClip {
    std::string name;
    std::vector<int16_t> samples;

    // Samples in [-1, 1] kept to the nearest step; anything beyond full scale is held at it rather
    // than wrapping round to the other sign.
    static AudioClip FromFloats(std::string name, const std::vector<float>& samples);

    float Seconds() const { return static_cast<float>(samples.size()) / SAMPLE_RATE; }
};
