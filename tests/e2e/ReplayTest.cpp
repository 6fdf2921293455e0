/*
 * Plays the game from the command line with its built-in player, records the input to a file,
 * replays that file in another run and compares what the two runs print. Each test works in its
 * own temporary folder, which holds the saves and the recordings. Output is compared in two parts:
 * the text before the last opening brace as it stands, and the closing summary as JSON without its
 * wall time. Other checks snapshot a save folder around a replay, or feed in unusable files and
 * expect exit code 2 with a reason.
 */
#include <gtest/gtest.h>

#include "ShellRun.h"
#include "TestTemp.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using GameRun = ShellRun;

GameRun RunGame(const std::string& args) {
    return RunGameBinary(args);
}

// The run's summary, the last line, without the wall time (the one thing allowed to differ).
nlohmann::json Summary(const std::string& out) {
    // Trailing newlines are skipped first, so the last line is found even when the output ends in
    // several. Empty output gives an empty string here, which then fails to parse.
    const size_t end = out.find_last_not_of('\n');
    const size_t start = out.rfind('\n', end);
    // The length counts from the start of the output, so it may reach past the last line, but only
    // newlines follow there and JSON ignores them. For "{a}\n{b}\n", end is 6 and start is 3, so
    // the text taken is "{b}\n". With exceptions turned off, bad text yields a value that is not
    // an object.
    nlohmann::json s = nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1, end + 1),
                                             nullptr, false);
    // Erasing by key throws on anything but an object, so unparsed output is passed on for the
    // caller to check.
    if (s.is_object()) s.erase("wall_seconds");
    return s;
}

class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestTempPath("zintara-replay");
        // Clears what an interrupted earlier run may have left, since a leftover save would change
        // how a game starts.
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
    // The leading space matters: the option is appended straight after the record path.
    for (const std::string extra : {"", " --tutorial"}) {
        SCOPED_TRACE(extra.empty() ? "ordinary run" : "tutorial run");
        const std::string tag = extra.empty() ? "plain" : "tutorial";
        const GameRun recorded =
            RunGame("--headless --autoplay --overs 6 --seed 11 --data-dir " + Path((tag + "-save").c_str()) +
                    " --record " + Path((tag + ".rec").c_str()) + extra);
        ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
        // Seed, number of overs and tutorial are not given again, so they have to come from the
        // recording.
        const GameRun replayed = RunGame("--replay " + Path((tag + ".rec").c_str()) + " --data-dir " +
                                         Path((tag + "-other").c_str()));
        ASSERT_EQ(replayed.exitCode, 0) << replayed.out;
        EXPECT_EQ(recorded.out.substr(0, recorded.out.rfind('{')),
                  replayed.out.substr(0, replayed.out.rfind('{')))
            << "every over ends the same";
        const nlohmann::json a = Summary(recorded.out), b = Summary(replayed.out);
        // Checking one side is enough, because a replay summary that did not parse cannot equal an
        // object.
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
    // An empty folder holds none of the first run's values, so the replay can only get them from
    // the recording.
    const GameRun replayed = RunGame("--replay " + Path("run.rec") + " --data-dir " + Path("fresh"));
    EXPECT_EQ(Summary(recorded.out), Summary(replayed.out));
}

// Every file of a folder with its bytes, to see that nothing in it changed.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& dir) {
    // Keyed and sorted by path, so two snapshots compare equal whatever order the folder is walked
    // in.
    std::map<std::string, std::string> files;
    // With the error code, a folder that cannot be opened gives an empty map instead of an
    // exception; callers must rule out an empty snapshot before trusting a comparison.
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, error)) {
        if (!entry.is_regular_file()) {
            // Folders are entered too, so that even a new empty one shows up as a change.
            files[entry.path().string()] = "(folder)";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// Careers recorded on a save used for many earlier games (its leaderboard full of them) replay over
// for over, with the player's own save folder where the game looks for it by default, and that
// folder is not touched by the replays; with no save folder at all, a replay makes none.
TEST_F(Replay, ACareerOnALongUsedSaveReplaysTheSameAndLeavesTheSaveAlone) {
    const std::filesystem::path home = dir / "home";
    const std::filesystem::path data = dir / "xdg";
    const std::filesystem::path save = data / "zintara";
    // Set in front of a command, these variables apply to that command alone and leave the test's
    // own environment as it was.
    const std::string env = "HOME=" + home.string() + " XDG_DATA_HOME=" + data.string() + " ";
    std::filesystem::create_directories(home);
    for (const int seed : {3, 4, 5, 6})
        ASSERT_EQ(
            RunShell(env + ZINTARA_BINARY + " --headless --autoplay --overs 12 --autoplay-skill 0.5 --seed " +
                     std::to_string(seed) + " --data-dir " + save.string() + " 2>&1")
                .exitCode,
            0);
    for (const int seed : {21, 22, 23}) {
        SCOPED_TRACE("career of seed " + std::to_string(seed));
        const std::string rec = Path(("career" + std::to_string(seed) + ".rec").c_str());
        // Recorded as the player plays: in the default save folder, which the earlier games filled.
        const GameRun recorded =
            RunShell(env + ZINTARA_BINARY + " --headless --autoplay --overs 20 --seed " +
                     std::to_string(seed) + " --data-dir " + save.string() + " --record " + rec + " 2>&1");
        ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
        // Taken after the recording, which itself plays in this folder, so that any later
        // difference comes from a replay.
        const auto before = FolderContents(save);
        ASSERT_FALSE(before.empty());
        // No data folder is named, so the game works out its default from the variables above,
        // which is the player's save.
        const GameRun replayed = RunShell(env + ZINTARA_BINARY + " --replay " + rec + " 2>&1");
        ASSERT_EQ(replayed.exitCode, 0) << replayed.out;
        EXPECT_EQ(recorded.out.substr(0, recorded.out.rfind('{')),
                  replayed.out.substr(0, replayed.out.rfind('{')))
            << "every over ends the same";
        EXPECT_EQ(Summary(recorded.out), Summary(replayed.out));
        // Compared inside EXPECT_TRUE so that a failure does not print the bytes of every file.
        EXPECT_TRUE(FolderContents(save) == before) << "the replay changed the player's save folder";
        const GameRun intoTheSave =
            RunShell(env + ZINTARA_BINARY + " --replay " + rec + " --data-dir " + save.string() + " 2>&1");
        EXPECT_EQ(intoTheSave.exitCode, 2) << "a replay is not played into a folder holding a save";
        EXPECT_NE(intoTheSave.out.find("needs a new or empty folder"), std::string::npos) << intoTheSave.out;
        EXPECT_TRUE(FolderContents(save) == before);
    }
    std::filesystem::remove_all(save);
    // The recording lies beside the save folder, not in it, so it is still there after the
    // removal.
    const GameRun again = RunShell(env + ZINTARA_BINARY + " --replay " + Path("career21.rec") + " 2>&1");
    EXPECT_EQ(again.exitCode, 0) << again.out;
    EXPECT_FALSE(std::filesystem::exists(save)) << "a replay made a save folder";
    EXPECT_FALSE(std::filesystem::exists(home / ".local")) << "a replay made a save folder under HOME";
}

TEST_F(Replay, RefusedFilesExitWithTwoAndSayWhy) {
    const GameRun cannotWrite = RunGame("--headless --autoplay --overs 1 --seed 1 --data-dir " +
                                        Path("save") + " --record " + Path("no/such/folder/run.rec"));
    EXPECT_EQ(cannotWrite.exitCode, 2);
    EXPECT_NE(cannotWrite.out.find("cannot write the record file"), std::string::npos) << cannotWrite.out;

    // Three events are announced but only one follows. The temporary stream closes at the end of
    // the statement, so the file is complete on disk before the game reads it.
    std::ofstream(Path("cut.rec"))
        << "zintara-input 2\nseed 4\nstop overs 2\nstate 0\nevents 3\n10 down 1 2 0\n";
    const GameRun truncated = RunGame("--replay " + Path("cut.rec") + " --data-dir " + Path("save"));
    EXPECT_EQ(truncated.exitCode, 2);
    EXPECT_NE(truncated.out.find("truncated"), std::string::npos) << truncated.out;

    std::ofstream(Path("old.rec")) << "zintara-input 1\nseed 4\nstop overs 2\nevents 0\nend 10\n";
    const GameRun otherVersion = RunGame("--replay " + Path("old.rec") + " --data-dir " + Path("save"));
    EXPECT_EQ(otherVersion.exitCode, 2);
    EXPECT_NE(otherVersion.out.find("version 1"), std::string::npos) << otherVersion.out;

    // Only the value differs between the rows: negative, beyond a 32-bit integer (99999999999
    // against 2147483647), and a string in place of a number.
    for (const std::string row : {R"({"board":"score","value":-5,"played":"2026-12-01T10:00:00"})",
                                  R"({"board":"score","value":99999999999,"played":"2026-12-01T10:00:00"})",
                                  R"({"board":"score","value":"12","played":"2026-12-01T10:00:00"})"}) {
        // Opening the stream again empties the file, so each pass holds just its own row.
        std::ofstream(Path("row.rec")) << "zintara-input 2\nseed 4\nstop overs 2\nstate 1\n"
                                       << row << "\nevents 0\nend 10\n";
        const GameRun badRow = RunGame("--replay " + Path("row.rec"));
        EXPECT_EQ(badRow.exitCode, 2) << row;
        EXPECT_NE(badRow.out.find("leaderboard row"), std::string::npos) << badRow.out;
    }

    const GameRun missing = RunGame("--replay " + Path("none.rec"));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.out.find("cannot read"), std::string::npos) << missing.out;
}

}  // namespace
