#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/save/SaveFile.h"
#include "platform/services/GamesService.h"

class LocalClock;

// A games service of this computer alone: always signed in, every game's best value on a board is one
// row of the save's table "leaderboard" (a submission goes into the save's next commit, with whatever
// else the frame changed, and waits in memory while the file refuses commits), and a page is this
// computer's best games, best first. Without a save file the rows last for the run.
class LocalGamesService : public GamesService, private SaveFile::Writer {
public:
    // The player id no row has.
    static constexpr const char* PLAYER_ID = "this-computer";

    LocalGamesService(std::shared_ptr<SaveFile> save, const LocalClock* clock);
    LocalGamesService(const LocalGamesService&) = delete;
    LocalGamesService& operator=(const LocalGamesService&) = delete;
    ~LocalGamesService() override;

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

    // A game's value on a board as a run can carry it elsewhere (a record file).
    struct KeptRow {
        std::string board;
        long long value = 0;
        std::string played;
    };
    // The best rows of every board, at most perBoard each, best first within a board. A board's page
    // of up to perBoard entries is the same from these alone as from every row, whatever games follow.
    std::vector<KeptRow> BestRows(int perBoard) const;
    // Adds rows kept elsewhere, in memory only, after those there are (in the order given).
    void AddRows(const std::vector<KeptRow>& rows);

private:
    struct Row {
        long long id = 0;
        std::string board;
        long long value = 0;
        // When it was played, as LocalTime text.
        std::string played;
    };

    void LoadRows();
    // This board's rows, best first.
    std::vector<const Row*> Ranked(const std::string& board) const;
    bool CreateTable();
    bool HasPending() const override { return !pending_.empty(); }
    bool WritePending(sqlite3* db, bool everything) override;
    void Committed() override { pending_.clear(); }

    std::shared_ptr<SaveFile> save_;
    const LocalClock* clock_;
    std::vector<Row> rows_;
    // The row of each (board, attempt) of this run.
    std::map<std::pair<std::string, int>, size_t> thisRun_;
    // Rows get their ids here, so that a row waiting to be saved has the id it will be saved with.
    long long nextId_ = 1;
    // The rows (indices in rows_) changed since the last commit.
    std::set<size_t> pending_;
    std::optional<std::vector<LeaderboardEntry>> page_;
    bool signInSucceeded_ = false;
    bool haveTable_ = false;
};
