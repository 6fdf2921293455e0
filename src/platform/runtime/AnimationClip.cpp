/*
 * Loads clips from JSON and works out which frame shows at a given time. Loading keeps what is
 * usable: a bad entry is reported and skipped, so a clip can come back with fewer frames or none.
 * No running totals are stored, so each lookup walks the frame list again.
 */
#include "platform/runtime/AnimationClip.h"

#include <cmath>

#include "platform/runtime/DataFile.h"

namespace {

constexpr float DEFAULT_FRAME_SECONDS = 0.1f;

}  // namespace

float AnimationClip::Length() const {
    float total = 0;
    for (const Frame& f : frames) total += f.seconds;
    return total;
}

// With frames of 0.5 s and 0.25 s, time 0.5 gives frame 1, since a boundary belongs to the next
// frame. Time 1.0 wraps to 0.25 when looping, giving frame 0.
size_t AnimationClip::FrameAt(double seconds) const {
    if (frames.empty()) return 0;
    const double length = Length();
    // Also keeps a zero length away from fmod, which would return NaN.
    if (length <= 0) return loop ? 0 : frames.size() - 1;
    double t = seconds;
    if (loop) {
        t = std::fmod(t, length);
        // fmod keeps the sign of its input, so a negative time is moved up into the clip.
        if (t < 0) t += length;
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        t -= frames[i].seconds;
        if (t < 0) return i;
    }
    // A clip that does not loop ends here once its time is up.
    return frames.size() - 1;
}

AnimationClip AnimationClip::FromJson(const DataFile& file, const nlohmann::json& obj,
                                      const std::string& where) {
    AnimationClip clip;
    if (!obj.is_object()) {
        file.Report(where, "is not an object");
        return clip;
    }
    file.CheckKeys(obj, {"loop", "frames"}, where);
    if (obj.contains("loop")) {
        if (obj["loop"].is_boolean()) {
            clip.loop = obj["loop"].get<bool>();
        } else {
            file.Report(where + ".loop", "has the wrong type");
        }
    }
    const auto frames = obj.find("frames");
    if (frames == obj.end() || !frames->is_array()) {
        file.Report(where + ".frames", "is missing or not a list");
        return clip;
    }
    for (size_t i = 0; i < frames->size(); ++i) {
        const nlohmann::json& f = (*frames)[i];
        // Numbered by place in the file, which differs from the index in the clip once a frame is
        // left out.
        const std::string at = where + ".frames[" + std::to_string(i) + "]";
        if (!f.is_object() || !f.contains("sprite") || !f["sprite"].is_string()) {
            file.Report(at + ".sprite", "is missing or not a text; frame left out");
            continue;
        }
        file.CheckKeys(f, {"sprite", "seconds"}, at);
        Frame frame{f["sprite"].get<std::string>(), DEFAULT_FRAME_SECONDS};
        if (f.contains("seconds")) {
            if (f["seconds"].is_number() && f["seconds"].get<double>() > 0) {
                frame.seconds = f["seconds"].get<float>();
            } else {
                file.Report(at + ".seconds", "is not a positive number; using 0.1");
            }
        }
        clip.frames.push_back(std::move(frame));
    }
    return clip;
}
