#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class DataFile;

// A run of sprite names, each shown for a while; it loops or holds its last frame.
struct AnimationClip {
    struct Frame {
        std::string sprite;
        float seconds = 0.1f;
    };
    std::vector<Frame> frames;
    bool loop = true;

    float Length() const;
    // The frame shown this many seconds after the clip started (0 for a clip without frames).
    size_t FrameAt(double seconds) const;

    // {"loop": true, "frames": [{"sprite": "Batsman_Run1", "seconds": 0.1}, ...]}; problems are
    // reported through the file under `where`, and bad frames are left out.
    static AnimationClip FromJson(const DataFile& file, const nlohmann::json& obj, const std::string& where);
};
