/*
 * Checks that an analytics log of one JSON event per line stays readable after a torn write and
 * when the file can grow no further. The first test prepares files with different endings, lets a
 * sink append one event, and reads the file and the error text back. The second does its writing
 * in a forked child, because the size limit, the ignored signal and the redirected stderr apply to
 * a whole process. The parent waits for the child and then judges the two files it left behind.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/JsonlAnalyticsSink.h"
#include "platform/services/SettableClock.h"

namespace {

// The test's name and the process id go into the folder name, so tests running side by side do not
// share files. Leftovers are removed first, because the sink appends to what it finds.
std::filesystem::path FreshDir() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("zintara-sink-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Every line of the file; each must be a whole event.
std::vector<nlohmann::json> WholeLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(all.empty() || all.back() == '\n') << "the file ends inside a line";
    std::vector<nlohmann::json> lines;
    size_t start = 0;
    // Text after the last newline is not parsed here; the check above is what catches it.
    for (size_t end = all.find('\n'); end != std::string::npos; end = all.find('\n', start)) {
        const std::string line = all.substr(start, end - start);
        // With exceptions turned off, a bad line gives a discarded value, so the failure can show
        // the line and the loop goes on.
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(event.is_discarded()) << "not one whole event: " << line;
        lines.push_back(event);
        start = end + 1;
    }
    return lines;
}

TEST(AnalyticsSinkLimits, ALineCutShortByAnEarlierCrashIsDroppedNotJoinedToTheNextEvent) {
    const std::filesystem::path dir = FreshDir();
    const std::filesystem::path file = dir / "analytics.jsonl";
    SettableClock clock{LocalTime::FromCivil(2026, 12, 24, 16, 0, 0)};
    const std::string whole = R"({"time":"2026-12-24T15:00:00","name":"Game Started","value":null})";
    // linesKept counts the whole lines already in the file, so the new event makes it linesKept +
    // 1. For the first case that is 1 + 1 = 2, with the torn part gone. dropped says whether a
    // message about it is expected.
    struct Case {
        const char* name;
        std::string before;
        size_t linesKept;
        bool dropped;
    } cases[] = {
        {"torn after a whole line", whole + "\n" + R"({"time":"2026-12-24T15:00:01","na)", 1, true},
        {"torn first line", R"({"time":"2026-12)", 0, true},
        {"whole", whole + "\n", 1, false},
    };
    for (const Case& c : cases) {
        { std::ofstream(file, std::ios::binary | std::ios::trunc) << c.before; }
        // Capturing starts before the sink is built, so messages from opening the file are caught
        // as well.
        testing::internal::CaptureStderr();
        {
            JsonlAnalyticsSink sink(file.string(), &clock);
            sink.DesignEvent("Lost Game:3", std::nullopt);
        }
        const std::string errors = testing::internal::GetCapturedStderr();
        const std::vector<nlohmann::json> lines = WholeLines(file);
        // This must stop the test on a mismatch, because back() on an empty list is undefined.
        ASSERT_EQ(lines.size(), c.linesKept + 1) << c.name;
        EXPECT_EQ(lines.back()["name"], "Lost Game:3") << c.name;
        EXPECT_EQ(errors.find("cut short") != std::string::npos, c.dropped) << c.name << ": " << errors;
    }
    std::filesystem::remove_all(dir);
}

// Under a file-size limit (as with `ulimit -f`) the writes fail part way; the game must not be ended
// by the signal, every line kept must be whole, and the fault is reported once. Once out of room the
// log stops for the run: room that comes back (here the limit raised) is left to the save.
TEST(AnalyticsSinkLimits, UnderAFileSizeLimitEveryLineIsWholeAndTheFaultIsReportedOnce) {
    const std::filesystem::path dir = FreshDir();
    const std::filesystem::path file = dir / "analytics.jsonl";
    const std::filesystem::path errors = dir / "errors.txt";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::freopen(errors.c_str(), "w", stderr);
        // The default action of SIGXFSZ ends the process; ignored, it lets the write fail with an
        // error that the sink can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered, to 1000 bytes; the hard one stays unlimited so that the
        // soft one can be raised again below. An event here takes about 68 bytes as compact JSON,
        // so about 14 fit, well between the bounds of 5 and 50 checked later.
        rlimit limit{1000, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        SettableClock clock{LocalTime::FromCivil(2026, 12, 24, 16, 0, 0)};
        JsonlAnalyticsSink sink(file.string(), &clock);
        for (int i = 0; i < 50; ++i) sink.DesignEvent("Perfect Runs:" + std::to_string(i), std::nullopt);
        limit.rlim_cur = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int i = 0; i < 10; ++i) sink.DesignEvent("Later:" + std::to_string(i), std::nullopt);
        std::fflush(stderr);
        // _exit runs no destructors and flushes no stdio buffers, so stderr is flushed by hand and
        // the sink must already have written its lines. It also keeps the child from going on into
        // the rest of the test run. The 7 shows that the child got this far.
        _exit(7);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 7);
    const std::vector<nlohmann::json> lines = WholeLines(file);
    EXPECT_GT(lines.size(), 5u);
    EXPECT_LT(lines.size(), 50u) << "the limit was never reached";
    // Comparing by index shows that no event is missing in between and that none of the "Later"
    // events got in.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]["name"], "Perfect Runs:" + std::to_string(i)) << "nothing after the log filled up";
    std::ifstream in(errors);
    const std::string said{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("cannot be written"), std::string::npos) << said;
    std::filesystem::remove_all(dir);
}

}  // namespace
