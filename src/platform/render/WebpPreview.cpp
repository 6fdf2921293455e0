#include "platform/render/WebpPreview.h"

#include <utility>

WebpPreview::~WebpPreview() {
    Close();
}

bool WebpPreview::Open(const std::string& path) {
    Close();
    if (!player_.Open(path)) return false;
    stop_ = false;
    ready_ = false;
    worker_ = std::thread(&WebpPreview::Decode, this);
    return true;
}

void WebpPreview::Close() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    player_.Close();
}

void WebpPreview::Decode() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
        // The frame is decoded outside the lock: the loop only ever waits for a swap.
        lock.unlock();
        Picture frame = std::move(next_);
        const int ms = player_.Next(frame);
        lock.lock();
        next_ = std::move(frame);
        nextMs_ = ms;
        ready_ = true;
        wake_.wait(lock, [this] { return stop_ || !ready_; });
    }
}

int WebpPreview::TakeNext(Picture& shown) {
    int ms = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!ready_ || nextMs_ <= 0) return 0;
        std::swap(shown.pixels, next_.pixels);
        shown.width = next_.width;
        shown.height = next_.height;
        ++shown.version;
        ms = nextMs_;
        ready_ = false;
    }
    wake_.notify_all();
    return ms;
}
