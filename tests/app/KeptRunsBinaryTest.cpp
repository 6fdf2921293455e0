#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ShellRun.h"
#include "TestTemp.h"

namespace {

// The leaderboard's score rows of a save: id and value.
std::vector<std::pair<long long, long long>> ScoreRows(const std::filesystem::path& save) {
    std::vector<std::pair<long long, long long>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((save / "save.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT id, value FROM leaderboard WHERE board LIKE '%score%' ORDER BY id",
                               -1, &select, nullptr) == SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW)
                rows.emplace_back(sqlite3_column_int64(select, 0), sqlite3_column_int64(select, 1));
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return rows;
}

// Games played in the window (the built-in player, drawn offscreen) that enter the leaderboard keep
// their runs in the save folder, and each kept run proves its game's score with --verify.
TEST(KeptRunsBinary, EveryGameOnTheBoardKeepsARunThatVerifies) {
    const std::filesystem::path dir = TestTempPath("zintara-keptruns");
    std::filesystem::remove_all(dir);
    int kept = 0;
    for (const int seed : {3, 4}) {
        const std::filesystem::path save = dir / ("save" + std::to_string(seed));
        const ShellRun played = RunShell("env -u DISPLAY timeout 300 " + std::string(ZINTARA_BINARY) +
                                         " --autoplay --autoplay-skill 0.3 --seed " + std::to_string(seed) +
                                         " --clock 2026-12-22T15:00:00 --data-dir " + save.string() +
                                         " --screenshot " + (dir / "shot.png").string() + " --at 240 2>&1");
        ASSERT_EQ(played.exitCode, 0) << played.out;
        auto rows = ScoreRows(save);
        // A game's score is posted after each won over too: the last row may be of the game still in
        // play when the run stopped, which has not ended and keeps nothing yet.
        ASSERT_GE(rows.size(), 2u) << "the built-in player finishes a game in four minutes";
        rows.pop_back();
        for (const auto& [id, value] : rows) {
            SCOPED_TRACE("row " + std::to_string(id));
            const std::filesystem::path run = save / "runs" / ("run-" + std::to_string(id) + ".rec.z");
            ASSERT_TRUE(std::filesystem::exists(run)) << "every game on the board keeps its run";
            ++kept;
            const ShellRun verified =
                RunShell(std::string(ZINTARA_BINARY) + " --verify " + run.string() + " 2>&1");
            EXPECT_EQ(verified.exitCode, 0) << verified.out;
            const size_t line = verified.out.find('{');
            ASSERT_NE(line, std::string::npos) << verified.out;
            const nlohmann::json result = nlohmann::json::parse(
                verified.out.substr(line, verified.out.find('\n', line) - line), nullptr, false);
            ASSERT_TRUE(result.is_object()) << verified.out;
            EXPECT_EQ(result.value("score", -1), value) << verified.out;
        }
    }
    EXPECT_GE(kept, 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
