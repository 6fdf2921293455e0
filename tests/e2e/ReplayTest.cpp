#include <gtest/gtest.h>

#include "ShellRun.h"
#include "TestTemp.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using GameRun = ShellRun;

GameRun RunGame(const std::string& args) {
    return RunGameBinary(args);
}

// The run's summary, the last line, without the wall time (the one thing allowed to differ).
nlohmann::json Summary(const std::string& out) {
    const size_t end = out.find_last_not_of('\n');
    const size_t start = out.rfind('\n', end);
    nlohmann::json s = nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1, end + 1),
                                             nullptr, false);
    if (s.is_object()) s.erase("wall_seconds");
    return s;
}

class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestTempPath("zintara-replay");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
    std::filesystem::path dir;
};

// Played by the built-in player, then played again from the file alone, in a save of its own: an
// ordinary run, and one through the guided tutorial (the file keeps --tutorial).
TEST_F(Replay, RecordedRunEndsWithTheSameSummary) {
    for (const std::string extra : {"", " --tutorial"}) {
        SCOPED_TRACE(extra.empty() ? "ordinary run" : "tutorial run");
        const std::string tag = extra.empty() ? "plain" : "tutorial";
        const GameRun recorded =
            RunGame("--headless --autoplay --overs 6 --seed 11 --data-dir " + Path((tag + "-save").c_str()) +
                    " --record " + Path((tag + ".rec").c_str()) + extra);
        ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
        const GameRun replayed = RunGame("--replay " + Path((tag + ".rec").c_str()) + " --data-dir " +
                                         Path((tag + "-other").c_str()));
        ASSERT_EQ(replayed.exitCode, 0) << replayed.out;
        EXPECT_EQ(recorded.out.substr(0, recorded.out.rfind('{')),
                  replayed.out.substr(0, replayed.out.rfind('{')))
            << "every over ends the same";
        const nlohmann::json a = Summary(recorded.out), b = Summary(replayed.out);
        ASSERT_TRUE(a.is_object()) << recorded.out;
        EXPECT_EQ(a.value("overs", 0), 6);
        EXPECT_EQ(a, b);
        if (!extra.empty()) {
            const nlohmann::json first =
                nlohmann::json::parse(recorded.out.substr(0, recorded.out.find('\n')), nullptr, false);
            EXPECT_EQ(first.value("balls", 0), 3)
                << "the run starts with the lesson's over: " << recorded.out;
        }
    }
}

// A second run starts from the first run's save; its replay starts from the same values.
TEST_F(Replay, ARunFromAnOldSaveReplaysFromTheSameSave) {
    ASSERT_EQ(RunGame("--headless --autoplay --overs 3 --seed 2 --data-dir " + Path("save")).exitCode, 0);
    const GameRun recorded = RunGame("--headless --autoplay --seconds 60 --seed 12 --data-dir " +
                                     Path("save") + " --record " + Path("run.rec"));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
    const GameRun replayed = RunGame("--replay " + Path("run.rec") + " --data-dir " + Path("fresh"));
    EXPECT_EQ(Summary(recorded.out), Summary(replayed.out));
}

TEST_F(Replay, RefusedFilesExitWithTwoAndSayWhy) {
    const GameRun cannotWrite = RunGame("--headless --autoplay --overs 1 --seed 1 --data-dir " +
                                        Path("save") + " --record " + Path("no/such/folder/run.rec"));
    EXPECT_EQ(cannotWrite.exitCode, 2);
    EXPECT_NE(cannotWrite.out.find("cannot write the record file"), std::string::npos) << cannotWrite.out;

    std::ofstream(Path("cut.rec"))
        << "zintara-input 2\nseed 4\nstop overs 2\nstate 0\nevents 3\n10 down 1 2 0\n";
    const GameRun truncated = RunGame("--replay " + Path("cut.rec") + " --data-dir " + Path("save"));
    EXPECT_EQ(truncated.exitCode, 2);
    EXPECT_NE(truncated.out.find("truncated"), std::string::npos) << truncated.out;

    std::ofstream(Path("old.rec")) << "zintara-input 1\nseed 4\nstop overs 2\nevents 0\nend 10\n";
    const GameRun otherVersion = RunGame("--replay " + Path("old.rec") + " --data-dir " + Path("save"));
    EXPECT_EQ(otherVersion.exitCode, 2);
    EXPECT_NE(otherVersion.out.find("version 1"), std::string::npos) << otherVersion.out;

    const GameRun missing = RunGame("--replay " + Path("none.rec"));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.out.find("cannot read"), std::string::npos) << missing.out;
}

}  // namespace
