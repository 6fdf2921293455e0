#pragma once

struct Picture;

// Copies of the whole screen: a request is filled once the next frame has been drawn.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // The next drawn frame is copied into the picture (its pixels reused when the size is the same);
    // the picture must outlive the request.
    virtual void Request(Picture& into) = 0;
    // A request is waiting for its frame.
    virtual bool Pending() const = 0;
    // Forgets a waiting request (its picture is going away).
    virtual void Cancel() = 0;
};
