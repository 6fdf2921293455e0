/*
 * Turns notifications into systemd user timers by running command-line tools on a worker thread,
 * so callers do not wait for them. Public calls only append argument lists to queue_, and Work()
 * runs them one at a time in that order. The first command is a probe whose exit status decides
 * whether later ones are run or dropped. mutex_ guards the queue and its flags, and changed_ wakes
 * both the worker and WaitIdle().
 */
#include "platform/services/DesktopTimers.h"

#include <algorithm>

namespace {

constexpr const char* UNIT_PREFIX = "zintara-notification-";
constexpr const char* APP_NAME = "Zintara";
// The answer that tells the user manager is there and takes timers.
constexpr const char* PROBE = "show-environment";

}  // namespace

DesktopTimers::DesktopTimers(std::unique_ptr<CommandRunner> runner, std::string binDir)
    : runner_(std::move(runner)), binDir_(std::move(binDir)) {
    // Started in the body, when the members the worker uses have all been constructed.
    worker_ = std::thread([this] { Work(); });
    // Must be queued first, since Work() takes the first exit status as the answer about the user
    // manager.
    Queue({Program("systemctl"), "--user", "--quiet", PROBE});
    // The player is here: whatever this game left waiting on the desktop is moot.
    CancelAll();
}

DesktopTimers::~DesktopTimers() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so that the worker cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

std::string DesktopTimers::Program(const char* name) const {
    return binDir_ + "/" + name;
}

std::string DesktopTimers::UnitName(int id) {
    return UNIT_PREFIX + std::to_string(id);
}

bool DesktopTimers::SafeText(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Control characters are refused, as are the characters systemd treats specially in
        // command lines: $, % and backslash. The unsigned cast keeps UTF-8 bytes from 0x80 up from
        // counting as negative, and so as below 0x20.
        return u < 0x20 || u == 0x7f || c == '$' || c == '%' || c == '\\';
    });
}

bool DesktopTimers::Schedule(int id, int64_t seconds, const std::string& title, const std::string& message) {
    if (!available() || seconds <= 0 || !SafeText(title) || !SafeText(message)) return false;
    // A timer of the same name must be gone before the new one can take the name.
    Cancel(id);
    // For id 7 the unit is zintara-notification-7, and Cancel() stops its .timer. The first "--"
    // ends the options of systemd-run; the second keeps busctl from reading the final "-1" as an
    // option. After the signature come the arguments in its order, where the two "0" before "-1"
    // are the lengths of the empty arrays.
    Queue({Program("systemd-run"),
           "--user",
           "--quiet",
           "--collect",
           "--unit=" + UnitName(id),
           "--on-active=" + std::to_string(seconds) + "s",
           "--timer-property=AccuracySec=1s",
           "--",
           Program("busctl"),
           "--user",
           "--",
           "call",
           "org.freedesktop.Notifications",
           "/org/freedesktop/Notifications",
           "org.freedesktop.Notifications",
           "Notify",
           "susssasa{sv}i",
           APP_NAME,
           "0",
           "",
           title,
           message,
           "0",
           "0",
           "-1"});
    return true;
}

void DesktopTimers::Cancel(int id) {
    Queue({Program("systemctl"), "--user", "--quiet", "stop", UnitName(id) + ".timer"});
}

void DesktopTimers::CancelAll() {
    // systemctl expands the pattern itself, so no shell is needed.
    Queue({Program("systemctl"), "--user", "--quiet", "stop", std::string(UNIT_PREFIX) + "*.timer"});
}

void DesktopTimers::Queue(std::vector<std::string> argv) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(argv));
    }
    changed_.notify_all();
}

void DesktopTimers::WaitIdle() {
    std::unique_lock lock(mutex_);
    // The queue alone is not enough, because a command leaves it before it is run.
    changed_.wait(lock, [this] { return queue_.empty() && !running_; });
}

void DesktopTimers::Work() {
    bool probed = false;
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // An empty queue here means stopping, so commands queued before destruction are still
        // handled before the thread ends.
        if (queue_.empty()) return;
        const std::vector<std::string> argv = std::move(queue_.front());
        queue_.pop_front();
        running_ = true;
        // Released while the command runs, so that Queue() does not block its caller.
        lock.unlock();
        // Without a user manager the commands after the question would only fail.
        if (!probed || state_.load() == State::Available) {
            // A missing runner counts as a failed probe, and later commands are then taken off the
            // queue without being run.
            const int status = runner_ != nullptr ? runner_->Run(argv) : -1;
            if (!probed) state_.store(status == 0 ? State::Available : State::Unavailable);
            probed = true;
        }
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}
