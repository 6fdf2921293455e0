#pragma once

#include "platform/runtime/Component.h"

class DesktopNotifier;

// Drives the desktop notifier from the main loop: tells it when the game goes to the background and
// lets it show what has come due.
class NotifierDriver : public Component {
public:
    explicit NotifierDriver(DesktopNotifier* notifier) : notifier_(notifier) {}

    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    DesktopNotifier* notifier_;
};
