/*
 * Reads a sound recipe from JSON and works out how long its clip lasts. FromJson checks the
 * recipe's own keys, then hands each object in the layers list to LayerFromJson, which uses the
 * struct's defaults as fallbacks and pulls numbers into range. Mistakes are reported through the
 * DataFile under a path such as name.layers[2].wave, and the caller still gets a recipe made of
 * whatever could be read.
 */
#include "platform/audio/SoundRecipe.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/runtime/DataFile.h"

namespace {

constexpr std::array<std::pair<const char*, Wave>, 5> WAVES{{{"sine", Wave::Sine},
                                                             {"square", Wave::Square},
                                                             {"triangle", Wave::Triangle},
                                                             {"saw", Wave::Saw},
                                                             {"noise", Wave::Noise}}};

// End of the last note in seconds. With start 0.1, step 0.2, length 0.5 and three notes that is
// 0.1 + 0.2 * 2 + 0.5 = 1.0. Rests count as notes, so a trailing 0 lengthens the clip.
float LayerEnd(const SoundLayer& l) {
    const float step = l.step > 0 ? l.step : l.length;
    // A layer without notes counts as one, which also keeps the unsigned count - 1 from wrapping.
    const std::size_t count = std::max<std::size_t>(l.notes.size(), 1);
    return l.start + step * static_cast<float>(count - 1) + l.length;
}

SoundLayer LayerFromJson(const DataFile& file, const nlohmann::json& obj, const std::string& where) {
    file.CheckKeys(obj, {"wave",         "start",    "length",     "freq",      "glide",        "notes",
                         "step",         "attack",   "decay",      "release",   "gain",         "lowpass",
                         "lowpassEnd",   "highpass", "duty",       "tremoloHz", "tremoloDepth", "vibratoHz",
                         "vibratoDepth", "grainHz",  "grainDepth", "seed"},
                   where);
    // Every key of a layer may be left out: only a present key of the wrong type is reported.
    SoundLayer l;
    const std::string wave = file.GetOptional<std::string>(obj, "wave", "sine", where);
    const auto* found =
        std::find_if(WAVES.begin(), WAVES.end(), [&](const auto& w) { return wave == w.first; });
    if (found != WAVES.end()) {
        l.wave = found->second;
    } else {
        // The layer is kept and stays a sine.
        file.Report(where + ".wave", "is not one of sine, square, triangle, saw, noise");
    }
    // Negative times are raised to 0 because the synth turns them into unsigned sample counts.
    // Glide, gain and vibratoDepth keep their sign.
    l.start = std::max(file.GetOptional(obj, "start", l.start, where), 0.0f);
    l.length = std::max(file.GetOptional(obj, "length", l.length, where), 0.0f);
    l.freq = std::max(file.GetOptional(obj, "freq", l.freq, where), 0.0f);
    l.glide = file.GetOptional(obj, "glide", l.glide, where);
    l.notes = file.GetOptional(obj, "notes", l.notes, where);
    l.step = std::max(file.GetOptional(obj, "step", l.step, where), 0.0f);
    l.attack = std::max(file.GetOptional(obj, "attack", l.attack, where), 0.0f);
    l.decay = std::max(file.GetOptional(obj, "decay", l.decay, where), 0.0f);
    l.release = std::max(file.GetOptional(obj, "release", l.release, where), 0.0f);
    l.gain = file.GetOptional(obj, "gain", l.gain, where);
    l.lowpass = std::max(file.GetOptional(obj, "lowpass", l.lowpass, where), 0.0f);
    l.lowpassEnd = std::max(file.GetOptional(obj, "lowpassEnd", l.lowpassEnd, where), 0.0f);
    l.highpass = std::max(file.GetOptional(obj, "highpass", l.highpass, where), 0.0f);
    // At 0 or 1 the square wave would never change sign and so have no tone.
    l.duty = std::clamp(file.GetOptional(obj, "duty", l.duty, where), 0.01f, 0.99f);
    l.tremoloHz = std::max(file.GetOptional(obj, "tremoloHz", l.tremoloHz, where), 0.0f);
    l.tremoloDepth = std::clamp(file.GetOptional(obj, "tremoloDepth", l.tremoloDepth, where), 0.0f, 1.0f);
    l.vibratoHz = std::max(file.GetOptional(obj, "vibratoHz", l.vibratoHz, where), 0.0f);
    l.vibratoDepth = file.GetOptional(obj, "vibratoDepth", l.vibratoDepth, where);
    l.grainHz = std::max(file.GetOptional(obj, "grainHz", l.grainHz, where), 0.0f);
    l.grainDepth = std::clamp(file.GetOptional(obj, "grainDepth", l.grainDepth, where), 0.0f, 1.0f);
    l.seed = file.GetOptional(obj, "seed", l.seed, where);
    return l;
}

}  // namespace

// A given length wins even when layers run past it. With neither length nor layers the result is
// 0, which renders as an empty clip.
float SoundRecipe::Seconds() const {
    if (length > 0) return length;
    float end = 0;
    for (const SoundLayer& l : layers) end = std::max(end, LayerEnd(l));
    return end;
}

SoundRecipe SoundRecipe::FromJson(const DataFile& file, const nlohmann::json& obj, const std::string& where) {
    SoundRecipe r;
    if (!obj.is_object()) {
        file.Report(where, "is not an object");
        return r;
    }
    file.CheckKeys(obj, {"volume", "length", "loop", "layers"}, where);
    r.volume = std::clamp(file.GetOptional(obj, "volume", r.volume, where), 0.0f, 1.0f);
    r.length = std::max(file.GetOptional(obj, "length", r.length, where), 0.0f);
    r.loop = file.GetOptional(obj, "loop", r.loop, where);
    // The recipe stays a loop; Seconds() then falls back to the end of the last layer.
    if (r.loop && r.length <= 0) file.Report(where + ".length", "is needed for a loop");
    const nlohmann::json layers = file.GetOptional(obj, "layers", nlohmann::json::array(), where);
    if (!layers.is_array()) {
        file.Report(where + ".layers", "is not a list");
        return r;
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // The index is the place in the JSON list. It can differ from the place in r.layers, since
        // entries that are not objects are skipped.
        const std::string at = where + ".layers[" + std::to_string(i) + "]";
        if (!layers[i].is_object()) {
            file.Report(at, "is not an object");
            continue;
        }
        r.layers.push_back(LayerFromJson(file, layers[i], at));
    }
    return r;
}
