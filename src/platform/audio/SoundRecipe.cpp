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

// Recipe keys are optional: only a present key of the wrong type is worth a report.
template <class T>
T Optional(const DataFile& file, const nlohmann::json& obj, const char* key, T fallback,
           const std::string& where) {
    if (!obj.contains(key)) return fallback;
    try {
        return obj.at(key).get<T>();
    } catch (const nlohmann::json::exception&) {
        file.Report(where + "." + key, "has the wrong type");
        return fallback;
    }
}

float LayerEnd(const SoundLayer& l) {
    const float step = l.step > 0 ? l.step : l.length;
    const std::size_t count = std::max<std::size_t>(l.notes.size(), 1);
    return l.start + step * static_cast<float>(count - 1) + l.length;
}

SoundLayer LayerFromJson(const DataFile& file, const nlohmann::json& obj, const std::string& where) {
    file.CheckKeys(obj, {"wave",         "start",    "length",     "freq",      "glide",        "notes",
                         "step",         "attack",   "decay",      "release",   "gain",         "lowpass",
                         "lowpassEnd",   "highpass", "duty",       "tremoloHz", "tremoloDepth", "vibratoHz",
                         "vibratoDepth", "grainHz",  "grainDepth", "seed"},
                   where);
    SoundLayer l;
    const std::string wave = Optional<std::string>(file, obj, "wave", "sine", where);
    const auto* found =
        std::find_if(WAVES.begin(), WAVES.end(), [&](const auto& w) { return wave == w.first; });
    if (found != WAVES.end()) {
        l.wave = found->second;
    } else {
        file.Report(where + ".wave", "is not one of sine, square, triangle, saw, noise");
    }
    l.start = std::max(Optional(file, obj, "start", l.start, where), 0.0f);
    l.length = std::max(Optional(file, obj, "length", l.length, where), 0.0f);
    l.freq = std::max(Optional(file, obj, "freq", l.freq, where), 0.0f);
    l.glide = Optional(file, obj, "glide", l.glide, where);
    l.notes = Optional(file, obj, "notes", l.notes, where);
    l.step = std::max(Optional(file, obj, "step", l.step, where), 0.0f);
    l.attack = std::max(Optional(file, obj, "attack", l.attack, where), 0.0f);
    l.decay = std::max(Optional(file, obj, "decay", l.decay, where), 0.0f);
    l.release = std::max(Optional(file, obj, "release", l.release, where), 0.0f);
    l.gain = Optional(file, obj, "gain", l.gain, where);
    l.lowpass = std::max(Optional(file, obj, "lowpass", l.lowpass, where), 0.0f);
    l.lowpassEnd = std::max(Optional(file, obj, "lowpassEnd", l.lowpassEnd, where), 0.0f);
    l.highpass = std::max(Optional(file, obj, "highpass", l.highpass, where), 0.0f);
    l.duty = std::clamp(Optional(file, obj, "duty", l.duty, where), 0.01f, 0.99f);
    l.tremoloHz = std::max(Optional(file, obj, "tremoloHz", l.tremoloHz, where), 0.0f);
    l.tremoloDepth = std::clamp(Optional(file, obj, "tremoloDepth", l.tremoloDepth, where), 0.0f, 1.0f);
    l.vibratoHz = std::max(Optional(file, obj, "vibratoHz", l.vibratoHz, where), 0.0f);
    l.vibratoDepth = Optional(file, obj, "vibratoDepth", l.vibratoDepth, where);
    l.grainHz = std::max(Optional(file, obj, "grainHz", l.grainHz, where), 0.0f);
    l.grainDepth = std::clamp(Optional(file, obj, "grainDepth", l.grainDepth, where), 0.0f, 1.0f);
    l.seed = Optional(file, obj, "seed", l.seed, where);
    return l;
}

}  // namespace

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
    r.volume = std::clamp(Optional(file, obj, "volume", r.volume, where), 0.0f, 1.0f);
    r.length = std::max(Optional(file, obj, "length", r.length, where), 0.0f);
    r.loop = Optional(file, obj, "loop", r.loop, where);
    if (r.loop && r.length <= 0) file.Report(where + ".length", "is needed for a loop");
    const nlohmann::json layers = Optional(file, obj, "layers", nlohmann::json::array(), where);
    if (!layers.is_array()) {
        file.Report(where + ".layers", "is not a list");
        return r;
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string at = where + ".layers[" + std::to_string(i) + "]";
        if (!layers[i].is_object()) {
            file.Report(at, "is not an object");
            continue;
        }
        r.layers.push_back(LayerFromJson(file, layers[i], at));
    }
    return r;
}
