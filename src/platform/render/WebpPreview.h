#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/art/Picture.h"
#include "platform/render/WebpPlayer.h"

// An animated WebP played as a preview without the frame loop reading or decoding it: a thread of
// its own opens the file, decodes the next frame while the present one is shown, and closes it; the
// loop swaps a decoded frame in when it is due (the two pictures trade their pixels, so nothing is
// copied or allocated once both are made). Opening and closing only leave word for that thread, so
// the frame that opens or closes a preview never waits for a file or a decode; the thread lives as
// long as this object.
class WebpPreview {
public:
    WebpPreview() = default;
    ~WebpPreview();
    WebpPreview(const WebpPreview&) = delete;
    WebpPreview& operator=(const WebpPreview&) = delete;

    // Plays this file from its first frame (whatever played before); a file that is no animated WebP
    // that can be read shows nothing, and failed() says so.
    void Open(const std::string& path);
    void Close();
    bool isOpen() const { return open_; }
    // The file opened last could not be read.
    bool failed();
    // The next frame into shown when it is decoded: how long to show it, in milliseconds; 0 when it
    // is not ready yet (ask again next frame).
    int TakeNext(Picture& shown);

private:
    void Run();

    WebpPlayer player_;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // What the loop asked for, and which file it is about: a frame of an older one is dropped.
    std::string wanted_;
    bool openWanted_ = false;
    bool closeWanted_ = false;
    unsigned generation_ = 0;
    bool playing_ = false;
    bool failed_ = false;
    bool quit_ = false;
    Picture next_;
    int nextMs_ = 0;
    bool ready_ = false;
    // The loop's own view: a file is open.
    bool open_ = false;
};
