#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/art/Picture.h"
#include "platform/render/WebpPlayer.h"

// An animated WebP played as a preview without the frame loop decoding it: a thread of its own
// decodes the next frame while the present one is shown, and the loop swaps it in when it is due
// (the two pictures trade their pixels, so nothing is copied or allocated once both are made).
class WebpPreview {
public:
    WebpPreview() = default;
    ~WebpPreview();
    WebpPreview(const WebpPreview&) = delete;
    WebpPreview& operator=(const WebpPreview&) = delete;

    // False when the file is no animated WebP that can be read.
    bool Open(const std::string& path);
    void Close();
    bool isOpen() const { return worker_.joinable(); }
    // The next frame into shown when it is decoded: how long to show it, in milliseconds; 0 when it
    // is not ready yet (ask again next frame).
    int TakeNext(Picture& shown);

private:
    void Decode();

    WebpPlayer player_;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    Picture next_;
    int nextMs_ = 0;
    bool ready_ = false;
    bool stop_ = false;
};
