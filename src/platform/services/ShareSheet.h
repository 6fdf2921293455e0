#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture to share: RGBA rows, top row first.
struct SharePicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// The platform's share sheet: a caption, a text and a picture.
class ShareSheet {
public:
    struct Outcome {
        bool ok = false;
        // Where it went, or why it failed, in words for the player.
        std::string message;
    };

    virtual ~ShareSheet() = default;
    virtual Outcome Share(const std::string& caption, const std::string& text, const SharePicture& picture) = 0;
};
