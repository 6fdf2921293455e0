#pragma once

#include <string>

struct Picture;

// The platform's share sheet: a caption, a text and a picture.
class ShareSheet {
public:
    struct Outcome {
        bool ok = false;
        // Where it went, or why it failed, in words for the player.
        std::string message;
    };

    virtual ~ShareSheet() = default;
    virtual Outcome Share(const std::string& caption, const std::string& text, const Picture& picture) = 0;
    // Keeps a picture of the screen where the shared pictures go; a sheet that has no such place
    // keeps nothing.
    virtual Outcome SavePicture(const Picture& /*picture*/) { return {false, "NOT SAVED HERE"}; }
};
