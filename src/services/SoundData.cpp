/*
 * Turns the sound data file into a SoundData. Recipes are read before slots, because each slot's
 * clip name is checked against them; a bad entry is reported and the rest still loads.
 */
#include "services/SoundData.h"

#include <algorithm>

#include "platform/runtime/DataFile.h"

SoundData SoundData::Load() {
    return FromFile(DataFile::Load("sounds.json"));
}

SoundData SoundData::FromFile(const DataFile& file) {
    SoundData d;
    // An unreadable file gives the defaults: a fade of 1 s, no recipes and empty slots.
    if (!file.ok()) return d;
    const nlohmann::json& root = file.root();
    file.CheckKeys(root, {"FadeTime", "slots", "sounds"});
    // A negative time becomes 0.
    d.FadeTime = std::max(file.Get("FadeTime", d.FadeTime), 0.0f);

    const nlohmann::json sounds = file.Get("sounds", nlohmann::json::object());
    if (sounds.is_object()) {
        for (auto it = sounds.begin(); it != sounds.end(); ++it) {
            d.recipes.emplace_back(it.key(), SoundRecipe::FromJson(file, it.value(), "sounds." + it.key()));
        }
    } else {
        file.Report("sounds", "is not an object");
    }

    const nlohmann::json slots = file.Get("slots", nlohmann::json::object());
    if (!slots.is_object()) {
        file.Report("slots", "is not an object");
        return d;
    }
    for (int i = 0; i < SOUND_LIST_COUNT; ++i) {
        const std::string name(SoundListName(i));
        // A slot missing from the file reads as empty, which is allowed and not reported.
        std::string clip = file.Get<std::string>(slots, name.c_str(), "");
        const bool known =
            std::any_of(d.recipes.begin(), d.recipes.end(), [&](const auto& r) { return r.first == clip; });
        if (!clip.empty() && !known) {
            file.Report("slots." + name, "names no sound of \"sounds\"");
            // Emptied so that the slot falls back on BG instead of keeping a name without a
            // recipe.
            clip.clear();
        }
        d.slotClips[static_cast<std::size_t>(i)] = std::move(clip);
    }
    // The loop above looks up known slot names only, so a misspelt key would go unnoticed without
    // this second pass.
    for (auto it = slots.begin(); it != slots.end(); ++it) {
        bool slot = false;
        for (int i = 0; i < SOUND_LIST_COUNT; ++i) slot |= SoundListName(i) == it.key();
        if (!slot) file.Report("slots." + it.key(), "is not a sound slot");
    }
    return d;
}
