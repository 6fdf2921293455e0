/*
 * Keeps every score in memory in rows_ and mirrors the changed ones into the save's table.
 * Submitting a score adds or raises a row, marks its index in pending_ and asks the save to
 * commit; the save reaches the rows through WritePending, and Committed then empties the marks.
 * Rows are only ever appended, never removed or reordered, which keeps the indices in thisRun_ and
 * pending_ valid. Pages are sorted afresh from rows_ on each request.
 */
#include "platform/services/LocalGamesService.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/save/SaveFile.h"
#include "platform/services/LocalClock.h"

namespace {

constexpr const char* MONTHS[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                  "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr const char* UNDATED = "YOUR EARLIER GAME";

// A game's name short enough for the HUD's line with its score, and one that cannot be read as runs
// scored beside that score: "YOUR GAME AT 15:30" for one of today, "YOUR GAME OF 24 DEC" for one of
// another day (today's date given as "2026-12-24", or empty).
std::string GameName(const std::string& played, const std::string& today) {
    // Expects text like "2026-12-24T15:30:00"; 16 characters reach to the end of the minutes. A
    // row stored without a clock has an empty text and ends here.
    if (played.size() < 16 || played[4] != '-' || played[7] != '-' || played[10] != 'T') return UNDATED;
    if (!today.empty() && played.compare(0, 10, today) == 0) return "YOUR GAME AT " + played.substr(11, 5);
    // Text that is no number gives 0 from atoi, which the range check catches before MONTHS is
    // indexed.
    const int month = std::atoi(played.substr(5, 2).c_str());
    if (month < 1 || month > 12) return UNDATED;
    // Going through a number drops the leading zero: "05" shows as 5.
    const int day = std::atoi(played.substr(8, 2).c_str());
    return "YOUR GAME OF " + std::to_string(day) + " " + MONTHS[month - 1];
}

}  // namespace

LocalGamesService::LocalGamesService(std::shared_ptr<SaveFile> save, const LocalClock* clock)
    : save_(std::move(save)), clock_(clock) {
    // The table comes first so that LoadRows finds one even in a new save. Only with a table does
    // this object register as a writer, so WritePending can count on it being there.
    haveTable_ = CreateTable();
    LoadRows();
    if (haveTable_) save_->AddWriter(this);
}

LocalGamesService::~LocalGamesService() {
    // The save is shared and may outlive this object, so it must not keep the pointer.
    if (save_ != nullptr) save_->RemoveWriter(this);
}

bool LocalGamesService::CreateTable() {
    if (save_ == nullptr || !save_->persistent() || save_->readOnly()) return false;
    const char* sql =
        "CREATE TABLE IF NOT EXISTS leaderboard (id INTEGER PRIMARY KEY AUTOINCREMENT, board TEXT NOT NULL, "
        "value INTEGER NOT NULL, played TEXT NOT NULL)";
    if (sqlite3_exec(save_->db(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    std::fprintf(stderr,
                 "zintara: the leaderboard table cannot be made (%s); scores last for this run only\n",
                 sqlite3_errmsg(save_->db()));
    return false;
}

void LocalGamesService::LoadRows() {
    // Unlike CreateTable this does not ask for a writable save: scores in a read-only one are
    // still shown.
    if (save_ == nullptr || !save_->persistent()) return;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(save_->db(), "SELECT id, board, value, played FROM leaderboard", -1, &select,
                           nullptr) != SQLITE_OK)
        return;
    int skipped = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        const auto* board = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        const auto* played = reinterpret_cast<const char*>(sqlite3_column_text(select, 3));
        // SQLite does not enforce column types, so an INTEGER column can hold text; such a row is
        // counted and skipped.
        if (board == nullptr || played == nullptr || sqlite3_column_type(select, 2) != SQLITE_INTEGER) {
            ++skipped;
            continue;
        }
        // The texts are copied into the row here, since SQLite's pointers last only until the next
        // step.
        rows_.push_back(Row{sqlite3_column_int64(select, 0), board, sqlite3_column_int64(select, 2), played});
    }
    sqlite3_finalize(select);
    // Past every stored row, the unusable ones too.
    sqlite3_stmt* last = nullptr;
    // A new row reusing the id of a skipped one would overwrite it through the upsert. If the
    // highest stored id is 7, the next is 8; an empty table gives NULL, read as 0, so numbering
    // starts at 1.
    if (sqlite3_prepare_v2(save_->db(), "SELECT max(id) FROM leaderboard", -1, &last, nullptr) == SQLITE_OK &&
        sqlite3_step(last) == SQLITE_ROW) {
        nextId_ = sqlite3_column_int64(last, 0) + 1;
    }
    sqlite3_finalize(last);
    if (skipped > 0)
        std::fprintf(stderr, "zintara: %d stored leaderboard row(s) are not usable and are left out\n",
                     skipped);
}

bool LocalGamesService::WritePending(sqlite3* db, bool everything) {
    sqlite3_stmt* upsert = nullptr;
    // A row saved earlier and raised since is updated in place under its id. The board is left out
    // of the update because it never changes for a row.
    bool ok =
        sqlite3_prepare_v2(db,
                           "INSERT INTO leaderboard (id, board, value, played) VALUES (?1, ?2, ?3, ?4) "
                           "ON CONFLICT(id) DO UPDATE SET value = excluded.value, played = excluded.played",
                           -1, &upsert, nullptr) == SQLITE_OK;
    const auto write = [&](const Row& row) {
        // A statement that has been stepped must be reset before it takes new values.
        sqlite3_reset(upsert);
        sqlite3_bind_int64(upsert, 1, row.id);
        sqlite3_bind_text(upsert, 2, row.board.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(upsert, 3, row.value);
        sqlite3_bind_text(upsert, 4, row.played.c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(upsert) == SQLITE_DONE;
    };
    // The first failure clears ok and stops either loop, and a failed prepare skips both. pending_
    // is left alone here, so after a failure the rows are still marked for the next attempt.
    if (everything) {
        for (size_t i = 0; ok && i < rows_.size(); ++i) write(rows_[i]);
    } else {
        for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) write(rows_[*it]);
    }
    sqlite3_finalize(upsert);
    return ok;
}

void LocalGamesService::SubmitScore(const std::string& board, long long value, int attempt) {
    const std::string now = clock_ != nullptr ? clock_->Now().ToText() : "";
    const auto key = std::make_pair(board, attempt);
    // One game holds one row per board. If attempt 3 submits 120, then 90, then 150, the 90 is
    // ignored and the 150 replaces the 120 in the same row. An equal value changes nothing either,
    // so the row keeps its earlier time.
    if (const auto it = thisRun_.find(key); it != thisRun_.end()) {
        Row& row = rows_[it->second];
        if (value <= row.value) return;
        row.value = value;
        row.played = now;
        pending_.insert(it->second);
    } else {
        rows_.push_back(Row{nextId_++, board, value, now});
        thisRun_[key] = rows_.size() - 1;
        pending_.insert(rows_.size() - 1);
    }
    if (haveTable_) {
        save_->Commit();
    } else {
        // Without a table no commit will ever clear the marks, so they are dropped at once.
        pending_.clear();
    }
}

// The pointers lead into rows_ and are good only until a row is added, so callers use them up
// before returning.
std::vector<const LocalGamesService::Row*> LocalGamesService::Ranked(const std::string& board) const {
    std::vector<const Row*> rows;
    for (const Row& r : rows_) {
        if (r.board == board) rows.push_back(&r);
    }
    // Best first; of two equal values the earlier game ranks higher, as it got there first.
    std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) {
        // The times are compared as text, which for this year-first layout is also their order in
        // time.
        if (a->value != b->value) return a->value > b->value;
        return a->played < b->played;
    });
    return rows;
}

std::vector<LocalGamesService::KeptRow> LocalGamesService::BestRows(int perBoard) const {
    std::vector<std::string> boards;
    for (const Row& r : rows_) {
        if (std::find(boards.begin(), boards.end(), r.board) == boards.end()) boards.push_back(r.board);
    }
    std::vector<KeptRow> kept;
    for (const std::string& board : boards) {
        std::vector<const Row*> rows = Ranked(board);
        if (rows.size() > static_cast<size_t>(std::max(perBoard, 0)))
            rows.resize(static_cast<size_t>(perBoard));
        for (const Row* r : rows) kept.push_back(KeptRow{r->board, r->value, r->played});
    }
    return kept;
}

void LocalGamesService::AddRows(const std::vector<KeptRow>& rows) {
    // These rows get fresh ids but no entry in thisRun_, so a later submission starts its own row
    // rather than raising one of them.
    for (const KeptRow& r : rows) rows_.push_back(Row{nextId_++, r.board, r.value, r.played});
}

std::vector<LeaderboardEntry> LocalGamesService::Best(const std::string& board, int maxEntries) const {
    std::vector<const Row*> rows = Ranked(board);
    // A negative maxEntries means no limit, while 0 gives an empty page.
    if (maxEntries >= 0 && rows.size() > static_cast<size_t>(maxEntries))
        rows.resize(static_cast<size_t>(maxEntries));
    const std::string today = clock_ != nullptr ? clock_->Now().ToText().substr(0, 10) : "";
    std::vector<LeaderboardEntry> page;
    page.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = *rows[i];
        // The rank is the position in the list, so two games with 120 get ranks 1 and 2. The
        // "run-" id must be built just as in PlayerIdOf, or the game could not find its own entry.
        page.push_back(LeaderboardEntry{std::to_string(i + 1), std::to_string(r.value),
                                        GameName(r.played, today), r.played, "run-" + std::to_string(r.id),
                                        ""});
    }
    return page;
}

std::string LocalGamesService::PlayerIdOf(const std::string& board, int attempt) const {
    // Until this attempt has submitted a score to the board, the answer is the id that matches no
    // entry.
    const auto it = thisRun_.find(std::make_pair(board, attempt));
    return it == thisRun_.end() ? PLAYER_ID : "run-" + std::to_string(rows_[it->second].id);
}

void LocalGamesService::LoadScores(const std::string& board, int, int, int maxEntries) {
    // The page is ready at once; asking again before it is taken replaces it.
    page_ = Best(board, maxEntries);
}

std::optional<std::vector<LeaderboardEntry>> LocalGamesService::TakeScores() {
    // Handing the page over empties page_, so each is given out once. A board without scores still
    // yields a page, an empty one.
    return std::exchange(page_, std::nullopt);
}
