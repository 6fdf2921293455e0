#pragma once

#include "platform/render/ScreenCapture.h"

class Window;

// Fills screen-capture requests from the window, between drawing a frame and showing it.
class FrameGrabber : public ScreenCapture {
public:
    void Request(Picture& into) override { pending_ = &into; }
    bool Pending() const override { return pending_ != nullptr; }
    void Cancel() override { pending_ = nullptr; }
    // Call after the frame is drawn and before it is presented.
    void AfterRender(const Window& window);

private:
    Picture* pending_ = nullptr;
};
