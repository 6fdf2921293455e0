#pragma once

#include <string>

#include "platform/runtime/Component.h"

class Notifier;

// The game's front to the device's local notifications (1: the Man of the Match reminder, 2: new
// objectives). Without a notifier nothing is scheduled.
class Notify : public Component {
public:
    static Notify* instance;

    void Awake() override;
    void OnDestroy() override;

    // After delay seconds (whole seconds), with sound, vibration and light.
    void ScheduleNotification(int id, float delay, const std::string& title, const std::string& message);
    void CancelNotification(int id);
    bool HasPermission() const { return true; }
    void GetPermission() {}

private:
    Notifier* notifier_ = nullptr;
};
