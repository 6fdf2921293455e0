#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "TestTemp.h"
#include "platform/save/SaveFile.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/SettableClock.h"

namespace {

// A folder of the running test's own, empty.
std::filesystem::path OwnFolder() {
    const auto dir = TestTempPath("zintara");
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace

TEST(LocalGamesService, EachGameIsOneRowKeptInTheSaveWithItsBestAndItsDate) {
    const auto dir = OwnFolder();
    const SettableClock clock(LocalTime::FromCivil(2026, 12, 24, 15, 30, 0));
    {
        LocalGamesService games(SaveFile::Open(dir), &clock);
        games.SubmitScore("score", 40, 1);
        games.SubmitScore("score", 90, 1);
        games.SubmitScore("score", 60, 1);  // lower than this game's best: kept at 90
        games.SubmitScore("streak", 3, 1);
        games.SubmitScore("score", 120, 2);
        EXPECT_EQ(games.rowCount(), 3u);
    }
    // Another launch: the same games, and a new one of its own.
    LocalGamesService again(SaveFile::Open(dir), &clock);
    again.SubmitScore("score", 70, 1);
    const std::vector<LeaderboardEntry> page = again.Best("score", 30);
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0].score, "120");
    EXPECT_EQ(page[1].score, "90");
    EXPECT_EQ(page[2].score, "70");
    EXPECT_EQ(page[0].rank, "1");
    EXPECT_EQ(page[0].timestamp, "2026-12-24T15:30:00");
    EXPECT_EQ(page[0].playerName, "YOUR GAME AT 15:30");
    EXPECT_NE(page[0].playerId, again.LocalPlayerId());
    // The game being played carries its own row's id; one not played yet carries none of the rows'.
    EXPECT_EQ(again.PlayerIdOf("score", 1), page[2].playerId);
    EXPECT_EQ(again.PlayerIdOf("score", 2), again.LocalPlayerId());
    EXPECT_EQ(again.Best("score", 2).size(), 2u);
    EXPECT_EQ(again.Best("streak", 30).size(), 1u);
    // Seen on a later day, a game is named by its day.
    SettableClock later(LocalTime::FromCivil(2027, 1, 2, 9, 0, 0));
    LocalGamesService nextYear(SaveFile::Open(dir), &later);
    EXPECT_EQ(nextYear.Best("score", 1).at(0).playerName, "YOUR GAME OF 24 DEC");
    std::filesystem::remove_all(dir);
}

// A game ended while another program holds the save is not lost: its row waits in memory, is shown at
// once, and is saved by a later commit.
TEST(LocalGamesService, AScoreSubmittedWhileTheSaveIsLockedIsSavedLater) {
    const auto dir = OwnFolder();
    const SettableClock clock(LocalTime::FromCivil(2026, 12, 24, 15, 30, 0));
    {
        auto save = SaveFile::Open(dir);
        LocalGamesService games(save, &clock);
        games.SubmitScore("score", 40, 1);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((dir / SaveFile::FILE_NAME).c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        testing::internal::CaptureStderr();
        games.SubmitScore("score", 75, 2);
        games.SubmitScore("score", 50, 1);
        EXPECT_TRUE(save->failing());
        EXPECT_EQ(games.Best("score", 30).at(0).score, "75");
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        EXPECT_TRUE(save->CommitBeforeQuit());
        testing::internal::GetCapturedStderr();
    }
    LocalGamesService again(SaveFile::Open(dir), &clock);
    const std::vector<LeaderboardEntry> page = again.Best("score", 30);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].score, "75");
    EXPECT_EQ(page[1].score, "50");
    // New rows go past the stored ones.
    again.SubmitScore("score", 10, 1);
    EXPECT_NE(again.PlayerIdOf("score", 1), page[0].playerId);
    EXPECT_NE(again.PlayerIdOf("score", 1), page[1].playerId);
    std::filesystem::remove_all(dir);
}

TEST(LocalGamesService, APageComesOnceAfterItIsAskedFor) {
    LocalGamesService games(SaveFile::InMemoryOnly(), nullptr);
    EXPECT_FALSE(games.TakeScores().has_value());
    games.SubmitScore("score", 10, 1);
    games.LoadScores("score", 1, 1, 30);
    const auto page = games.TakeScores();
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->size(), 1u);
    EXPECT_FALSE(games.TakeScores().has_value());
}
