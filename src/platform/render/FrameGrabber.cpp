/*
 * Passes the requested picture to the window, clearing the request first so it is served once.
 */
#include "platform/render/FrameGrabber.h"

#include "platform/art/Picture.h"
#include "platform/render/Window.h"

void FrameGrabber::AfterRender(const Window& window) {
    if (pending_ == nullptr) return;
    Picture& into = *pending_;
    pending_ = nullptr;
    window.Capture(into);
}
