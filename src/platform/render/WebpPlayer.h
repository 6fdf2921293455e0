#pragma once

#include <cstdint>
#include <string>

struct Picture;
struct WebPAnimDecoder;

// Shows an animated WebP frame by frame (the share preview of a clip): one frame decoded at a time,
// so that a clip never takes more memory than one frame of it.
class WebpPlayer {
public:
    WebpPlayer() = default;
    ~WebpPlayer();
    WebpPlayer(const WebpPlayer&) = delete;
    WebpPlayer& operator=(const WebpPlayer&) = delete;

    // False when the file is no animated WebP that can be read.
    bool Open(const std::string& path);
    void Close();
    bool isOpen() const { return decoder_ != nullptr; }
    // The next frame into out (its size), starting again after the last; how long it is shown, in
    // milliseconds (0 on failure).
    int Next(Picture& out);

private:
    std::string bytes_;
    WebPAnimDecoder* decoder_ = nullptr;
    int lastTimestamp_ = 0;
    // The file has no alpha: its frames are marked opaque, to be drawn without blending.
    bool opaque_ = false;
};
