#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ShellRun.h"
#include "TestTemp.h"

namespace {

// The game binary played by its built-in player with its local clock pinned: every time it writes
// (the analytics file, the leaderboard's rows, which name the runs) is on the pinned clock.
class ClockBinary : public ::testing::Test {
protected:
    void SetUp() override {
        dir = TestTempPath("zintara-clock");
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    static std::vector<std::string> Lines(const std::string& file) {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The "time" of each analytics event of a save folder.
    std::vector<std::string> EventTimes(const std::string& save) const {
        std::vector<std::string> times;
        for (const std::string& line : Lines(Path(save) + "/analytics.jsonl"))
            times.push_back(nlohmann::json::parse(line, nullptr, false).value("time", std::string("?")));
        return times;
    }
    // "board value played" of each leaderboard row of a save folder, in order.
    std::vector<std::string> Leaderboard(const std::string& save) const {
        std::vector<std::string> rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((Path(save) + "/save.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            sqlite3_stmt* select = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT board, value, played FROM leaderboard ORDER BY id", -1,
                                   &select, nullptr) == SQLITE_OK) {
                while (sqlite3_step(select) == SQLITE_ROW) {
                    rows.push_back(
                        std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 0))) + " " +
                        std::to_string(sqlite3_column_int64(select, 1)) + " " +
                        reinterpret_cast<const char*>(sqlite3_column_text(select, 2)));
                }
            }
            sqlite3_finalize(select);
        }
        sqlite3_close(db);
        return rows;
    }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(ClockBinary, TheAnalyticsAndTheLeaderboardKeepToAPinnedClockAcrossEleven) {
    const ShellRun run = RunGameBinary(
        "--headless --autoplay --no-adverts --seed 3 --seconds 60 --clock "
        "2026-12-22T10:59:30 --data-dir " +
        Path("save"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> times = EventTimes("save");
    ASSERT_GE(times.size(), 3u);
    EXPECT_EQ(times.front(), "2026-12-22T10:59:30") << "the first event comes as the run starts";
    for (const std::string& t : times) {
        EXPECT_GE(t, "2026-12-22T10:59:30");
        EXPECT_LE(t, "2026-12-22T11:00:30") << "a minute of play";
    }
    EXPECT_GE(times.back(), "2026-12-22T11:00:00") << "the run passes 11:00";

    const std::vector<std::string> rows = Leaderboard("save");
    ASSERT_FALSE(rows.empty()) << "the built-in player finishes a game in a minute";
    for (const std::string& row : rows) {
        const std::string played = row.substr(row.rfind(' ') + 1);
        EXPECT_GE(played, "2026-12-22T10:59:30") << row;
        EXPECT_LE(played, "2026-12-22T11:00:30") << row;
    }
}

// A recorded run, with its clock pinned by --clock or at the moment it began, writes the same
// events at the same times and the same leaderboard rows when it is replayed, whenever that is.
TEST_F(ClockBinary, AReplayWritesTheSameTimesAsItsRecordedRun) {
    for (const std::string clock : {" --clock 2026-12-22T10:59:30", ""}) {
        SCOPED_TRACE(clock.empty() ? "clock pinned by the recording" : "clock given");
        const std::string tag = clock.empty() ? "now" : "given";
        const ShellRun recorded =
            RunGameBinary("--headless --autoplay --no-adverts --seed 3 --seconds 60" + clock +
                          " --data-dir " + Path(tag + "-save") + " --record " + Path(tag + ".rec"));
        ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
        const ShellRun replayed =
            RunGameBinary("--replay " + Path(tag + ".rec") + " --data-dir " + Path(tag + "-again"));
        ASSERT_EQ(replayed.exitCode, 0) << replayed.out;
        EXPECT_FALSE(EventTimes(tag + "-save").empty());
        EXPECT_EQ(Lines(Path(tag + "-save") + "/analytics.jsonl"),
                  Lines(Path(tag + "-again") + "/analytics.jsonl"));
        EXPECT_FALSE(Leaderboard(tag + "-save").empty());
        EXPECT_EQ(Leaderboard(tag + "-save"), Leaderboard(tag + "-again"));
    }
}
