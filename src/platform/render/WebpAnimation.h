#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Picture;
struct WebPAnimEncoder;
struct WebPData;

// Writes frames into an animated WebP (libwebp's animation encoder): plays in Firefox, Chromium and
// common picture viewers. Lossy (or lossless when asked), one thread, so that the same frames always give the
// same bytes.
class WebpAnimation {
public:
    struct Settings {
        int width = 540;
        int height = 960;
        float quality = 60;  // 0-100
        bool lossless = false;
        int method = 2;  // 0 (fastest) to 6 (smallest)
        // The longest run of frames between two whole (key) frames.
        int keyFrameEvery = 60;
    };

    explicit WebpAnimation(const Settings& settings);
    ~WebpAnimation();
    WebpAnimation(const WebpAnimation&) = delete;
    WebpAnimation& operator=(const WebpAnimation&) = delete;

    // "" or the reason the encoder could not start.
    const std::string& error() const { return error_; }
    // A frame shown from timestampMs on; it must be the settings' size. False (error() says why) on
    // failure.
    bool Add(const Picture& frame, int timestampMs);
    // Ends the animation at endMs and hands back the file's bytes (empty on failure).
    std::vector<uint8_t> Finish(int endMs);
    int frames() const { return frames_; }

    // Writes bytes to a file whole: to a file beside it, renamed over it. "" or the reason.
    static std::string WriteFile(const std::vector<uint8_t>& bytes, const std::string& path);

private:
    // A still picture made an animation shown for endMs; false on failure.
    bool AsAnimation(WebPData& data, int endMs);

    Settings settings_;
    WebPAnimEncoder* encoder_ = nullptr;
    std::string error_;
    int frames_ = 0;
};
