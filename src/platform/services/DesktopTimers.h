#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/CommandRunner.h"

// Notifications that the desktop shows at their moment whether the game still runs or not: each is
// a transient timer of the player's systemd user manager (systemd-run --user --on-active) that sends
// the notification through the freedesktop notification service with busctl, both part of systemd.
// The commands are fixed programs run with no shell, the texts passed as single arguments; texts a
// timer could expand ('$', '%', '\' or control characters) are refused.
//
// The commands run one after another on a thread of their own, so the game never waits for them;
// the destructor waits for those still queued, so a notification scheduled as the game quits is in
// place before it exits.
class DesktopTimers {
public:
    // binDir: where systemd-run, systemctl and busctl are.
    explicit DesktopTimers(std::unique_ptr<CommandRunner> runner, std::string binDir = "/usr/bin");
    DesktopTimers(const DesktopTimers&) = delete;
    DesktopTimers& operator=(const DesktopTimers&) = delete;
    ~DesktopTimers();

    // The user manager answered when asked at the start; until it has, and when it did not, nothing
    // is handed to the desktop.
    bool available() const { return state_.load() == State::Available; }
    // False (and nothing queued) when the desktop cannot take it: the caller shows it itself.
    bool Schedule(int id, int64_t seconds, const std::string& title, const std::string& message);
    void Cancel(int id);
    // Every notification of this game still waiting on the desktop.
    void CancelAll();
    // Returns once every queued command has run (for tests).
    void WaitIdle();

    static std::string UnitName(int id);
    // Texts that reach the notification as they are.
    static bool SafeText(const std::string& text);

private:
    enum class State { Asking, Available, Unavailable };

    void Queue(std::vector<std::string> argv);
    void Work();
    std::string Program(const char* name) const;

    std::unique_ptr<CommandRunner> runner_;
    std::string binDir_;
    std::atomic<State> state_{State::Asking};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<std::string>> queue_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread worker_;
};
