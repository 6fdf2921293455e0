#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/services/LocalClock.h"
#include "platform/services/Notifier.h"

class DesktopBus;
class DesktopTimers;

// Local notifications on the desktop. Handed to the desktop's timers (see DesktopTimers), one comes
// at its moment whether the game still runs or not. Otherwise (no user manager, or none handed) it is
// shown through the freedesktop notification service (D-Bus) when its moment comes, if the game is
// then running in the background. A machine without a session bus or notification service simply
// shows nothing.
class DesktopNotifier : public Notifier {
public:
    explicit DesktopNotifier(const LocalClock* clock);
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;
    ~DesktopNotifier() override;

    // From now on notifications go to the desktop's timers while they take them.
    void HandToDesktop(std::unique_ptr<DesktopTimers> timers);
    DesktopTimers* desktop() const { return timers_.get(); }

    void ScheduleNotification(int id, float delaySeconds, const std::string& title,
                              const std::string& message) override;
    void CancelNotification(int id) override;

    // The window lost (true) or regained (false) the player's attention.
    void SetInBackground(bool background) { background_ = background; }
    // Shows every notification that is due while in the background; call once a frame.
    void Update();

    struct Pending {
        LocalTime due;
        std::string title;
        std::string message;
    };
    const std::map<int, Pending>& pending() const { return pending_; }
    int shownCount() const { return shown_; }

private:
    void Show(const Pending& p);

    const LocalClock* clock_;
    std::map<int, Pending> pending_;
    std::unique_ptr<DesktopBus> bus_;
    std::unique_ptr<DesktopTimers> timers_;
    // The ids waiting on the desktop.
    std::set<int> handedOver_;
    bool background_ = false;
    int shown_ = 0;
};
