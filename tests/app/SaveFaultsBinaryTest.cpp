// The game binary on a save under faults: a second copy, a save that is not what it should be, stored
// scores changed by hand, a picture that cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "ShellRun.h"
#include "TestTemp.h"

extern char** environ;

namespace {

// The game with a time limit of its own (a hang fails the test rather than stopping it), stderr and
// stdout together.
ShellRun Game(const std::string& args) {
    return RunShell("timeout 60 " + std::string(ZINTARA_BINARY) + " " + args + " 2>&1");
}

// Starts a copy of the game that plays on for minutes, and ends it (as a crash would) when it goes.
class RunningCopy {
public:
    explicit RunningCopy(const std::filesystem::path& dir) {
        const std::string binary = ZINTARA_BINARY;
        const std::string folder = dir.string();
        std::vector<std::string> args = {binary,   "--headless", "--seconds",  "1000000",
                                         "--seed", "3",          "--data-dir", folder};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, binary.c_str(), &quiet, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&quiet);
    }
    ~RunningCopy() { Kill(); }
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

// Waits until the copy has made its save and holds the folder; false after 20 s.
bool WaitUntilHeld(const std::filesystem::path& dir, pid_t pid) {
    for (int i = 0; i < 400; ++i) {
        std::ifstream lock(dir / "save.lock");
        std::string holder;
        std::getline(lock, holder);
        std::error_code error;
        if (holder == std::to_string(pid) && std::filesystem::file_size(dir / "save.db", error) > 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

class SaveFaultsBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestTempPath("zintara-savefaults");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(SaveFaultsBinaryTest, ASecondCopyOnTheSameSaveSaysWhoHasItAndDoesNotPlay) {
    RunningCopy first(dir);
    ASSERT_GT(first.pid(), 0);
    ASSERT_TRUE(WaitUntilHeld(dir, first.pid()));
    const std::string holder = "in use by process " + std::to_string(first.pid()) + " (zintara)";

    const ShellRun headless = Game("--headless --autoplay --overs 1 --seed 1 --data-dir " + dir.string());
    EXPECT_EQ(headless.exitCode, 2);
    EXPECT_NE(headless.out.find(holder), std::string::npos) << headless.out;
    EXPECT_EQ(std::count(headless.out.begin(), headless.out.end(), '\n'), 1) << headless.out;

    // In a window the copy kept out shows why, with the way out; the screenshot is that screen.
    const std::filesystem::path shot = dir.parent_path() / (dir.filename().string() + "-in-use.png");
    const ShellRun window =
        Game("--mute --screenshot " + shot.string() + " --at 0.2 --data-dir " + dir.string());
    EXPECT_EQ(window.exitCode, 2) << window.out;
    EXPECT_NE(window.out.find(holder), std::string::npos) << window.out;
    std::error_code error;
    EXPECT_GT(std::filesystem::file_size(shot, error), 1000u);
    std::filesystem::remove(shot, error);

    // Looking at the save needs no lock.
    const ShellRun dump =
        RunShell("timeout 60 " + std::string(ZINTARA_BINARY) + " --dump-store --data-dir " + dir.string());
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_TRUE(nlohmann::json::parse(dump.out, nullptr, false)["keys"].contains("ObjectiveRewad_Sixes"))
        << dump.out;

    // A copy that crashed keeps nobody out.
    first.Kill();
    const ShellRun after = Game("--headless --autoplay --overs 1 --seed 1 --data-dir " + dir.string());
    EXPECT_EQ(after.exitCode, 0) << after.out;
    EXPECT_EQ(after.out.find("in use"), std::string::npos) << after.out;
}

// What stands in the save folder, or where the save should be, and what the game must say about it.
struct BadSave {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* args;
    int exitCode;
    const char* said;
};

void WriteScore(const std::filesystem::path& dir, const char* value) {
    ASSERT_EQ(Game("--headless --seconds 2 --seed 1 --data-dir " + dir.string()).exitCode, 0);
    sqlite3* db = nullptr;
    sqlite3_open((dir / "save.db").c_str(), &db);
    const std::string sql = std::string("INSERT INTO key_values VALUES ('highscore', ") + value +
                            ") ON CONFLICT(key) DO UPDATE SET value = excluded.value";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(SaveFaultsBinaryTest, EachBadSaveGetsItsOneLineReasonAndNeverAHang) {
    const BadSave cases[] = {
        {"pipe", [](const auto& d) { mkfifo((d / "save.db").c_str(), 0644); }, "--dump-store", 1,
         "cannot be read (it is a named pipe, not a file)"},
        {"pipe", [](const auto& d) { mkfifo((d / "save.db").c_str(), 0644); }, "--headless --seconds 1", 0,
         "(it is a named pipe, not a file); it is left as it is and progress will not be kept"},
        {"empty", [](const auto& d) { std::ofstream(d / "save.db"); }, "--headless --seconds 1", 0,
         "is empty (0 bytes)"},
        {"missing folder", [](const auto& d) { std::filesystem::remove_all(d); }, "--dump-store", 1,
         "there is no save folder"},
        {"text score", [](const auto& d) { WriteScore(d, "'abc'"); }, "--headless --seconds 1", 0,
         "the stored \"highscore\" is the text \"abc\", not a number; it counts as 0"},
        {"number as text", [](const auto& d) { WriteScore(d, "'57'"); }, "--headless --seconds 1", 0,
         "the stored \"highscore\" held the number 57 as text"},
        // Below the score of the first ball, it stopped every run there.
        {"negative score", [](const auto& d) { WriteScore(d, "-5"); },
         "--headless --autoplay --overs 2 --seed 4", 0,
         "the stored \"highscore\" is -5, below 0; it is set to 0"},
    };
    for (const BadSave& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        c.make(dir);
        const ShellRun run = Game(std::string(c.args) + " --data-dir " + dir.string());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.out;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << c.name << ": " << run.out;
        EXPECT_EQ(run.out.rfind("zintara: ", 0), 0u) << c.name << ": " << run.out;
    }
    // The score read from text is kept as the number.
    const ShellRun dump = RunShell(std::string(ZINTARA_BINARY) + " --dump-store --data-dir " + dir.string());
    EXPECT_EQ(nlohmann::json::parse(dump.out, nullptr, false)["keys"]["highscore"]["type"], "int")
        << dump.out;
}

TEST_F(SaveFaultsBinaryTest, AScreenshotThatCannotBeWrittenIsAFailure) {
    const ShellRun run = Game("--mute --screenshot /dev/full --at 0.1 --data-dir " + dir.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find("zintara: the picture /dev/full could not be saved: No space left on device"),
              std::string::npos)
        << run.out;
}

}  // namespace
