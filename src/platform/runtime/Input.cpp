/*
 * Keeps the held touch in step with the touch events, and clears a frame's old events before
 * queued ones are replayed through AddTouch, so that those survive.
 */
#include "platform/runtime/Input.h"

void Input::AddTouch(TouchEvent e) {
    touches_.push_back(e);
    touching_ = e.phase == TouchEvent::Phase::Down;
    touchPosition_ = e.position;
}

void Input::EndFrame() {
    touches_.clear();
    backKey_ = queuedBack_;
    queuedBack_ = false;
    keys_ = queuedKeys_;
    queuedKeys_ = 0;
    for (const TouchEvent& e : queuedTouches_) AddTouch(e);
    queuedTouches_.clear();
    if (hasQueuedAcceleration_) acceleration_ = queuedAcceleration_;
    hasQueuedAcceleration_ = false;
}
