#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/GamesService.h"

class LocalClock;
class SaveFile;

// A games service of this computer alone: always signed in, every game's best value on a board is one
// row of the save's table "leaderboard" (each submission one statement, so one transaction), and a
// page is this computer's best games, best first. Without a save file the rows last for the run.
class LocalGamesService : public GamesService {
public:
    // The player id no row has.
    static constexpr const char* PLAYER_ID = "this-computer";

    LocalGamesService(std::shared_ptr<SaveFile> save, const LocalClock* clock);

    void SignIn() override { signInSucceeded_ = true; }
    bool IsSignedIn() const override { return true; }
    bool TakeSignInSucceeded() override { return std::exchange(signInSucceeded_, false); }
    std::string LocalPlayerId() const override { return PLAYER_ID; }
    std::string PlayerIdOf(const std::string& board, int attempt) const override;

    void SubmitScore(const std::string& board, long long value, int attempt) override;
    void LoadScores(const std::string& board, int timeSpan, int collection, int maxEntries) override;
    std::optional<std::vector<LeaderboardEntry>> TakeScores() override;
    bool ShowAllLeaderboards() override { return false; }

    // The best rows of a board at once, best first (the page LoadScores hands over).
    std::vector<LeaderboardEntry> Best(const std::string& board, int maxEntries) const;
    size_t rowCount() const { return rows_.size(); }

private:
    struct Row {
        long long id = 0;
        std::string board;
        long long value = 0;
        // When it was played, as LocalTime text.
        std::string played;
    };

    void LoadRows();
    bool CreateTable();
    bool Write(const Row& row, bool insert);

    std::shared_ptr<SaveFile> save_;
    const LocalClock* clock_;
    std::vector<Row> rows_;
    // The row of each (board, attempt) of this run.
    std::map<std::pair<std::string, int>, size_t> thisRun_;
    long long nextMemoryId_ = 1;
    std::optional<std::vector<LeaderboardEntry>> page_;
    bool signInSucceeded_ = false;
    bool haveTable_ = false;
    bool reportedFailure_ = false;
};
