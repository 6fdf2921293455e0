#pragma once

#include <vector>

#include "platform/audio/SoundRecipe.h"

// Turns a recipe into samples at SAMPLE_RATE. The same recipe always gives the same samples.
class Synth {
public:
    static std::vector<float> Render(const SoundRecipe& recipe);
};
