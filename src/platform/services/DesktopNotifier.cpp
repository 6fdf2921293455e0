/*
 * Delivers notifications by one of two routes: desktop timers when they accept the request,
 * otherwise a list in memory that Update() checks against the clock. An id accepted by the timers
 * is remembered in handedOver_, so that a cancel reaches them; the rest wait in pending_ with
 * their due time. Due entries are sent over D-Bus while the game is in the background, through a
 * connection made on first use.
 */
#include "platform/services/DesktopNotifier.h"

#include <cmath>
#include <cstdlib>

#include <dbus/dbus.h>

#include "platform/services/DesktopTimers.h"

// The session-bus connection, opened at the first notification; none when there is no session bus.
class DesktopBus {
public:
    DesktopBus() {
        if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) return;
        DBusError error;
        dbus_error_init(&error);
        // A private connection belongs to this object alone, which is what allows the destructor
        // to close it; libdbus forbids closing a shared one.
        connection_ = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
        dbus_error_free(&error);
        // By default libdbus ends the process when a bus connection is lost, which would take the
        // game down with the session bus.
        if (connection_ != nullptr) dbus_connection_set_exit_on_disconnect(connection_, false);
    }
    DesktopBus(const DesktopBus&) = delete;
    DesktopBus& operator=(const DesktopBus&) = delete;
    ~DesktopBus() {
        if (connection_ == nullptr) return;
        // libdbus requires a private connection to be closed before its last reference is dropped.
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }

    // Fire and forget: the game never waits for the notification service.
    void Notify(const std::string& title, const std::string& message) {
        if (connection_ == nullptr) return;
        DBusMessage* m =
            dbus_message_new_method_call("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                         "org.freedesktop.Notifications", "Notify");
        if (m == nullptr) return;
        const char* app = "Zintara";
        const char* icon = "";
        const char* summary = title.c_str();
        const char* body = message.c_str();
        dbus_uint32_t replaces = 0;
        // Minus one leaves the display time to the notification service.
        dbus_int32_t timeout = -1;
        DBusMessageIter args, actions, hints;
        dbus_message_iter_init_append(m, &args);
        bool ok = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
                  dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
                  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
                  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
                  dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
        // The actions and hints are empty, but both arrays must be present for the arguments to
        // match the signature susssasa{sv}i.
        ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
             dbus_message_iter_close_container(&args, &actions);
        ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
             dbus_message_iter_close_container(&args, &hints);
        ok = ok && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
        if (ok) {
            dbus_message_set_no_reply(m, true);
            dbus_connection_send(connection_, m, nullptr);
            dbus_connection_flush(connection_);
        }
        // Sending takes its own reference, so this one is released whether or not the message went
        // out.
        dbus_message_unref(m);
    }

private:
    DBusConnection* connection_ = nullptr;
};

DesktopNotifier::DesktopNotifier(const LocalClock* clock) : clock_(clock) {}

DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::HandToDesktop(std::unique_ptr<DesktopTimers> timers) {
    timers_ = std::move(timers);
}

void DesktopNotifier::ScheduleNotification(int id, float delaySeconds, const std::string& title,
                                           const std::string& message) {
    // NaN, infinite and negative delays become 0, which also keeps the integer conversion below
    // away from NaN and infinity. Rounding up means a notification does not come early: 2.1
    // seconds becomes 3.
    const float delay = std::isfinite(delaySeconds) && delaySeconds > 0 ? delaySeconds : 0.0f;
    const auto seconds = static_cast<int64_t>(std::ceil(delay));
    if (timers_ != nullptr && timers_->Schedule(id, seconds, title, message)) {
        // An earlier entry with this id would otherwise be shown by Update() as well.
        pending_.erase(id);
        handedOver_.insert(id);
        return;
    }
    // Without a clock no due time can be worked out, so nothing is kept.
    if (clock_ == nullptr) return;
    pending_[id] = Pending{clock_->Now().PlusSeconds(seconds), title, message};
}

void DesktopNotifier::CancelNotification(int id) {
    pending_.erase(id);
    // The timers are asked to cancel only ids they accepted; erase() returns 0 for the others.
    if (timers_ != nullptr && handedOver_.erase(id) > 0) timers_->Cancel(id);
}

void DesktopNotifier::Update() {
    // In the foreground due entries are left in place, so they are shown by the first update after
    // the game goes to the background.
    if (!background_ || clock_ == nullptr || pending_.empty()) return;
    const LocalTime now = clock_->Now();
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->second.due <= now) {
            Show(it->second);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
}

void DesktopNotifier::Show(const Pending& p) {
    // Counts every notification that came due here, also when there is no bus to send it on.
    ++shown_;
    if (!bus_) bus_ = std::make_unique<DesktopBus>();
    bus_->Notify(p.title, p.message);
}
