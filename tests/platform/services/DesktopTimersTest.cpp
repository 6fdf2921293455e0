#include <gtest/gtest.h>

#include <dbus/dbus.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdio>
#include <thread>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "TestTemp.h"
#include "platform/services/DesktopNotifier.h"
#include "platform/services/DesktopTimers.h"
#include "platform/services/SettableClock.h"
#include "platform/services/SpawnCommandRunner.h"

namespace {

// Records every command; the user manager answers the first one with `probe`.
struct FakeRunner : CommandRunner {
    struct Log {
        std::mutex mutex;
        std::vector<std::vector<std::string>> commands;
    };
    // Shared, because the runner is moved into DesktopTimers while the test goes on reading the
    // log.
    std::shared_ptr<Log> log = std::make_shared<Log>();
    int probe = 0;
    int Run(const std::vector<std::string>& argv) override {
        // Run may be called from a thread other than the test's, so each access to the log takes
        // this mutex.
        const std::lock_guard lock(log->mutex);
        log->commands.push_back(argv);
        // The command has just been added, so a size of 1 means that this is the first one.
        return log->commands.size() == 1 ? probe : 0;
    }
};

struct Timers {
    std::shared_ptr<FakeRunner::Log> log;
    std::unique_ptr<DesktopTimers> timers;
    explicit Timers(int probe) {
        auto runner = std::make_unique<FakeRunner>();
        runner->probe = probe;
        // Has to be copied before the move below, which leaves runner null.
        log = runner->log;
        timers = std::make_unique<DesktopTimers>(std::move(runner), "/usr/bin");
        // Lets the commands that start-up causes finish, so a test begins with a settled log.
        timers->WaitIdle();
    }
    std::vector<std::vector<std::string>> Commands() const {
        // The copy is made under the lock, so the caller can compare it at leisure while commands
        // still run.
        const std::lock_guard lock(log->mutex);
        return log->commands;
    }
};

const std::vector<std::string> PROBE{"/usr/bin/systemctl", "--user", "--quiet", "show-environment"};
// The * is for systemctl, which matches it against unit names itself; no shell is there to expand
// it.
const std::vector<std::string> CANCEL_ALL{"/usr/bin/systemctl", "--user", "--quiet", "stop",
                                          "zintara-notification-*.timer"};
const std::vector<std::string> CANCEL_2{"/usr/bin/systemctl", "--user", "--quiet", "stop",
                                        "zintara-notification-2.timer"};

// The unit is fixed to id 2, as in CANCEL_2. Elements 0 to 7 are systemd-run with its options, and
// the command for the timer starts at element 8; tests below rely on these positions.
std::vector<std::string> ScheduleOf(const std::string& seconds, const std::string& title,
                                    const std::string& message) {
    // The second "--" keeps busctl from taking the -1 at the end for an option. In the signature,
    // "as" and "a{sv}" are arrays, and the two "0" before the -1 are their lengths, so both are
    // empty.
    return {"/usr/bin/systemd-run",
            "--user",
            "--quiet",
            "--collect",
            "--unit=zintara-notification-2",
            "--on-active=" + seconds + "s",
            "--timer-property=AccuracySec=1s",
            "--",
            "/usr/bin/busctl",
            "--user",
            "--",
            "call",
            "org.freedesktop.Notifications",
            "/org/freedesktop/Notifications",
            "org.freedesktop.Notifications",
            "Notify",
            "susssasa{sv}i",
            "Zintara",
            "0",
            "",
            title,
            message,
            "0",
            "0",
            "-1"};
}

TEST(DesktopTimers, AUserTimerPerNotificationWithTheTextsAsSingleArgumentsAndEveryOneCancelledAtTheStart) {
    Timers t(0);
    ASSERT_TRUE(t.timers->available());
    EXPECT_EQ(t.Commands(), (std::vector<std::vector<std::string>>{PROBE, CANCEL_ALL}))
        << "the game's start cancels what an earlier run left";
    EXPECT_TRUE(
        t.timers->Schedule(2, 7140, "Zintara", "New objectives available! Play now and win nifty rewards!"));
    t.timers->Cancel(2);
    t.timers->WaitIdle();
    const auto commands = t.Commands();
    // The question to the user manager, the cancelling of all timers, then a cancel and a start
    // from Schedule, and the last Cancel.
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[2], CANCEL_2) << "a timer of the same name goes first";
    EXPECT_EQ(commands[3],
              ScheduleOf("7140", "Zintara", "New objectives available! Play now and win nifty rewards!"));
    EXPECT_EQ(commands[4], CANCEL_2);
}

TEST(DesktopTimers, TextsATimerWouldExpandAndNoUserManagerLeaveItToTheGame) {
    Timers t(0);
    // systemd gives $, % and the backslash a meaning of their own in a command line, so such texts
    // would not arrive as written.
    for (const char* text : {"costs $5", "100%", "a\\nb", "line\nbreak"}) {
        EXPECT_FALSE(DesktopTimers::SafeText(text)) << text;
        EXPECT_FALSE(t.timers->Schedule(2, 60, "Zintara", text)) << text;
    }
    // Quotes, backticks and the like are accepted, since no shell ever reads the text.
    EXPECT_TRUE(DesktopTimers::SafeText("Collect your Man of the Match award! :) 'quoted' \"too\"; & | `x`"));
    EXPECT_FALSE(t.timers->Schedule(2, 0, "Zintara", "now")) << "nothing to wait for";
    t.timers->WaitIdle();
    // Still just the two start-up commands: a refused Schedule does not even cancel the older
    // timer.
    EXPECT_EQ(t.Commands().size(), 2u);

    // A status other than 0 for the first command means that no user manager answered.
    Timers none(1);
    EXPECT_FALSE(none.timers->available());
    EXPECT_FALSE(none.timers->Schedule(2, 60, "Zintara", "New objectives"));
    none.timers->Cancel(2);
    none.timers->WaitIdle();
    EXPECT_EQ(none.Commands(), (std::vector<std::vector<std::string>>{PROBE}))
        << "nothing runs after the question";
}

TEST(DesktopNotifierTest, HandedToTheDesktopANotificationIsNotShownAgainByTheGame) {
    SettableClock clock(LocalTime::FromCivil(2026, 12, 22, 19, 0, 0));
    for (const int probe : {0, 1}) {
        SCOPED_TRACE(probe);
        DesktopNotifier notifier(&clock);
        auto runner = std::make_unique<FakeRunner>();
        runner->probe = probe;
        const auto log = runner->log;
        notifier.HandToDesktop(std::make_unique<DesktopTimers>(std::move(runner), "/usr/bin"));
        // Waits for the user manager's answer, so that it is settled before the notification is
        // scheduled.
        notifier.desktop()->WaitIdle();
        notifier.ScheduleNotification(2, 3600, "Zintara", "New objectives");
        notifier.CancelNotification(1);  // never scheduled: nothing to run
        notifier.desktop()->WaitIdle();
        EXPECT_EQ(notifier.pending().count(2), probe == 0 ? 0u : 1u)
            << "shown by the game only without timers";
        const std::lock_guard lock(log->mutex);
        // With timers: the question, the cancelling of all, then the cancel and start for id 2.
        // Without them just the question. The cancel of id 1 adds nothing in either case.
        EXPECT_EQ(log->commands.size(), probe == 0 ? 4u : 1u);
    }
}

// The real programs' stand-ins: scripts that write each argument they get on a line of their own.
// Run by the real runner, the texts arrive whole, and nothing in them is run by a shell.
TEST(DesktopTimers, TheRealRunnerPassesEachTextAsOneArgumentWithNoShell) {
    const std::filesystem::path bin = TestTempPath("zintara-timers-bin");
    std::filesystem::create_directories(bin);
    const std::filesystem::path log = bin / "calls.txt";
    const std::filesystem::path touched = bin / "touched";
    for (const char* name : {"systemctl", "systemd-run", "busctl"}) {
        const std::filesystem::path script = bin / name;
        // The three scripts append to one file, so it shows the order of the calls too. The stream
        // is a temporary and closes at the end of this statement; a script still open for writing
        // could not be run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$(basename \"$0\")\" \"$@\" >> '"
                              << log.string() << "'\n";
        ::chmod(script.c_str(), 0755);
    }
    const std::string title = "Zintara";
    // If a shell read this text, the backticks would create the file "touched", which the test
    // looks for at the end.
    const std::string message = "New; `touch " + touched.string() + "` 'and' \"more\" & | >";
    {
        // No WaitIdle follows the Schedule below, so the destructor at the end of this scope has
        // to see the waiting commands through.
        DesktopTimers timers(std::make_unique<SpawnCommandRunner>(), bin.string());
        timers.WaitIdle();
        ASSERT_TRUE(timers.available()) << "the stand-in systemctl answers 0";
        EXPECT_TRUE(timers.Schedule(2, 90, title, message));
    }
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<std::string> expected{"systemctl",
                                      "--user",
                                      "--quiet",
                                      "show-environment",
                                      "systemctl",
                                      "--user",
                                      "--quiet",
                                      "stop",
                                      "zintara-notification-*.timer",
                                      "systemctl",
                                      "--user",
                                      "--quiet",
                                      "stop",
                                      "zintara-notification-2.timer",
                                      "systemd-run"};
    std::vector<std::string> schedule = ScheduleOf("90", title, message);
    schedule[8] = (bin / "busctl").string();
    // Leaves out the first element, the path of systemd-run, because the script logs its bare name
    // and that is already in the list.
    expected.insert(expected.end(), schedule.begin() + 1, schedule.end());
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(std::filesystem::exists(touched)) << "a shell ran the message";
    std::filesystem::remove_all(bin);
}

// On a desktop with a running user manager, a real timer is made and cancelled (skipped elsewhere,
// as on CI).
TEST(DesktopTimers, OnThisDesktopATimerIsMadeAndCancelled) {
    SpawnCommandRunner probe;
    if (probe.Run({"/usr/bin/systemctl", "--user", "--quiet", "show-environment"}) != 0)
        GTEST_SKIP() << "no systemd user manager here";
    DesktopTimers timers(std::make_unique<SpawnCommandRunner>());
    timers.WaitIdle();
    ASSERT_TRUE(timers.available());
    // An hour ahead, so the timer cannot go off between the check and the Cancel.
    ASSERT_TRUE(timers.Schedule(98765, 3600, "Zintara", "A test of the desktop timers"));
    timers.WaitIdle();
    const std::string unit = DesktopTimers::UnitName(98765) + ".timer";
    // is-active exits with 0 while the unit is active and with another status once it is gone.
    EXPECT_EQ(probe.Run({"/usr/bin/systemctl", "--user", "--quiet", "is-active", unit}), 0);
    timers.Cancel(98765);
    timers.WaitIdle();
    EXPECT_NE(probe.Run({"/usr/bin/systemctl", "--user", "--quiet", "is-active", unit}), 0);
}

// The notification command the timer runs, run for real against a private session bus on which this
// test stands in for the desktop's notification service: busctl takes its arguments and the service
// gets the game's title and message.
TEST(DesktopTimers, TheTimersNotificationCommandReachesTheNotificationService) {
    if (!std::filesystem::exists("/usr/bin/dbus-daemon") || !std::filesystem::exists("/usr/bin/busctl"))
        GTEST_SKIP() << "no dbus-daemon or busctl here";
    // Both values go to standard output, the address on the first line and the process id on the
    // second. With --fork the started process ends while the daemon lives on, so pclose does not
    // wait for the daemon.
    FILE* started = ::popen("/usr/bin/dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    ASSERT_NE(started, nullptr);
    char address[512] = {};
    char pid[64] = {};
    const bool read = std::fgets(address, sizeof address, started) != nullptr &&
                      std::fgets(pid, sizeof pid, started) != nullptr;
    ::pclose(started);
    ASSERT_TRUE(read);
    std::string bus(address);
    // Cuts off the line break that fgets keeps. If nothing else was read, npos + 1 is 0 and the
    // whole string goes.
    bus.erase(bus.find_last_not_of("\n") + 1);
    const pid_t daemon = static_cast<pid_t>(std::stol(pid));

    DBusError error;
    dbus_error_init(&error);
    // A private connection is shared with no other code in the process, and must be closed as well
    // as released at the end.
    DBusConnection* service = dbus_connection_open_private(bus.c_str(), &error);
    ASSERT_NE(service, nullptr) << error.message;
    // A connection opened by address has to register with the bus before it can ask for a name.
    ASSERT_TRUE(dbus_bus_register(service, &error));
    // Without queueing the request is answered at once, and the test goes on only as the name's
    // owner.
    ASSERT_EQ(
        dbus_bus_request_name(service, "org.freedesktop.Notifications", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error),
        DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER);

    const std::string message = "New objectives available! Play now and win nifty rewards!";
    std::vector<std::string> command = ScheduleOf("60", "Zintara", message);
    // Drops elements 0 to 7, and with them the 60 seconds, so the command starts with
    // /usr/bin/busctl.
    command.erase(command.begin(), command.begin() + 8);  // what the timer runs
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    int status = -2;
    // busctl waits for a reply that this thread has to give, so it must run on another one; in the
    // same thread each would wait for the other.
    std::thread send([&] { status = SpawnCommandRunner().Run(command); });
    std::string title, body, app;
    // Each round waits up to 10 ms for data, so with a silent bus the loop ends after about five
    // seconds.
    for (int i = 0; i < 500 && body.empty(); ++i) {
        dbus_connection_read_write(service, 10);
        // Takes out what has already arrived. Messages other than Notify, such as the bus's own
        // signals, are released unread.
        while (DBusMessage* m = dbus_connection_pop_message(service)) {
            if (dbus_message_is_method_call(m, "org.freedesktop.Notifications", "Notify")) {
                const char *a = nullptr, *icon = nullptr, *summary = nullptr, *text = nullptr;
                dbus_uint32_t replaces = 0;
                // Reads the first five arguments; the actions, hints and timeout after them are
                // not looked at.
                if (dbus_message_get_args(m, nullptr, DBUS_TYPE_STRING, &a, DBUS_TYPE_UINT32, &replaces,
                                          DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING, &summary,
                                          DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID)) {
                    // The pointers lead into the message, so the texts are copied before it is
                    // released.
                    app = a, title = summary, body = text;
                }
                // busctl expects a number back, the notification's id. With no reply it would wait
                // for its timeout and fail.
                DBusMessage* reply = dbus_message_new_method_return(m);
                dbus_uint32_t id = 1;
                dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
                dbus_connection_send(service, reply, nullptr);
                // Sending just queues the reply. The outer loop ends once body is set, so nothing
                // later would push it out.
                dbus_connection_flush(service);
                dbus_message_unref(reply);
            }
            dbus_message_unref(m);
        }
    }
    // Joined before status is read and before the address variable is taken away, as the other
    // thread uses both.
    send.join();
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    dbus_connection_close(service);
    dbus_connection_unref(service);
    ::kill(daemon, SIGTERM);
    EXPECT_EQ(status, 0) << "busctl took the arguments and got an answer";
    EXPECT_EQ(app, "Zintara");
    EXPECT_EQ(title, "Zintara");
    EXPECT_EQ(body, message);
}

}  // namespace
