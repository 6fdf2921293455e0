#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/SoundList.h"
#include "platform/audio/SoundRecipe.h"

class DataFile;

// What data/sounds.json says about the game's sound: the slow fade time, the clip each slot of
// SoundList plays, and the recipe of every clip.
struct SoundData {
    float FadeTime = 1.0f;
    // Indexed by SoundList; an empty name leaves the slot to fall back on BG.
    std::array<std::string, SOUND_LIST_COUNT> slotClips{};
    std::vector<std::pair<std::string, SoundRecipe>> recipes;

    static SoundData Load();
    static SoundData FromFile(const DataFile& file);
};
