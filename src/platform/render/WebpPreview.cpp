/*
 * Runs a WebpPlayer on a worker thread that stays one decoded frame ahead of the caller. Open and
 * Close leave a request under mutex_ and raise generation_; Run serves it, fills next_ and sets
 * ready_, and TakeNext swaps that frame out and wakes Run for another. open_ and worker_ are used
 * without the lock, so Open, Close and destruction belong on one thread.
 */
#include "platform/render/WebpPreview.h"

#include <utility>

WebpPreview::~WebpPreview() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void WebpPreview::Open(const std::string& path) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        wanted_ = path;
        openWanted_ = true;
        closeWanted_ = false;
        failed_ = false;
        ready_ = false;
        ++generation_;
    }
    open_ = true;
    if (!worker_.joinable()) worker_ = std::thread(&WebpPreview::Run, this);
    wake_.notify_all();
}

void WebpPreview::Close() {
    if (!open_) return;
    open_ = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        openWanted_ = false;
        closeWanted_ = true;
        ready_ = false;
        ++generation_;
    }
    wake_.notify_all();
}

bool WebpPreview::failed() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return failed_;
}

void WebpPreview::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!quit_) {
        // The file is read, decoded and freed outside the lock: the loop only ever waits for a swap.
        if (openWanted_ || closeWanted_) {
            const bool open = openWanted_;
            const std::string path = std::exchange(wanted_, std::string());
            const unsigned asked = generation_;
            openWanted_ = closeWanted_ = false;
            playing_ = false;
            lock.unlock();
            player_.Close();
            const bool ok = open && player_.Open(path);
            lock.lock();
            // An Open or Close made during the unlocked work has raised generation_ and set its
            // flag again: this result is dropped and the next turn serves the newer request.
            if (asked == generation_) {
                playing_ = ok;
                failed_ = open && !ok;
            }
            continue;
        }
        if (playing_ && !ready_) {
            const unsigned asked = generation_;
            // Moved out, the buffer is the worker's alone while unlocked; ready_ is false, so
            // TakeNext keeps off next_.
            Picture frame = std::move(next_);
            lock.unlock();
            const int ms = player_.Next(frame);
            lock.lock();
            next_ = std::move(frame);
            if (asked == generation_) {
                nextMs_ = ms;
                // Set even when ms is 0 for a failed decode: TakeNext then returns 0, and Run
                // sleeps instead of retrying without pause.
                ready_ = true;
            }
            continue;
        }
        wake_.wait(lock);
    }
    lock.unlock();
    player_.Close();
}

int WebpPreview::TakeNext(Picture& shown) {
    int ms = 0;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!ready_ || nextMs_ <= 0) return 0;
        std::swap(shown.pixels, next_.pixels);
        shown.width = next_.width;
        shown.height = next_.height;
        shown.opaque = next_.opaque;
        ++shown.version;
        ms = nextMs_;
        ready_ = false;
    }
    wake_.notify_all();
    return ms;
}
