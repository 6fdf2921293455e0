#include "platform/save/SaveFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "platform/save/SaveDirectory.h"

namespace {

constexpr int SCHEMA_VERSION = 1;
constexpr int BUSY_TIMEOUT_MS = 2000;
// The files SQLite may keep beside the database; they belong to it and move with it.
constexpr std::array<const char*, 3> COMPANION_SUFFIXES = {"-journal", "-wal", "-shm"};

constexpr const char* CREATE_SCHEMA =
    "BEGIN;"
    "CREATE TABLE key_values (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
    "CREATE TABLE balances (item_id TEXT PRIMARY KEY NOT NULL, balance INTEGER NOT NULL);"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// Why a save cannot be used, and whether the file itself is at fault. A save that is only busy (another
// copy of the game holds it) or on a full disk is sound and must stay where it is.
struct Problem {
    std::string reason;
    bool damaged = true;
    bool none() const { return reason.empty(); }
};

Problem LastError(sqlite3* db) {
    if (db == nullptr) return {"out of memory", false};
    const int code = sqlite3_errcode(db) & 0xff;
    const bool damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_CANTOPEN ||
                         code == SQLITE_PERM || code == SQLITE_FORMAT;
    return {sqlite3_errmsg(db), damaged};
}

// Runs a statement returning one value in its first column; false when it cannot be run.
bool QueryOne(sqlite3* db, const char* sql, std::string& text) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    const int step = sqlite3_step(statement);
    bool ok = step == SQLITE_ROW || step == SQLITE_DONE;
    if (step == SQLITE_ROW) {
        const unsigned char* value = sqlite3_column_text(statement, 0);
        text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
    }
    sqlite3_finalize(statement);
    return ok;
}

bool Prepares(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const bool ok = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK;
    sqlite3_finalize(statement);
    return ok;
}

// Checks that db is a whole save of ours, creating the tables in a file that has none when allowed.
Problem CheckSave(sqlite3* db, bool mayCreate) {
    std::string result;
    // The first read of a file that is not a database fails here.
    if (!QueryOne(db, "PRAGMA quick_check", result)) return LastError(db);
    if (result != "ok") return {"damaged database (" + result + ")"};
    std::string version;
    std::string tables;
    if (!QueryOne(db, "PRAGMA user_version", version) ||
        !QueryOne(db, "SELECT count(*) FROM sqlite_master", tables)) {
        return LastError(db);
    }
    if (version == "0" && tables == "0") {
        if (!mayCreate) return {};
        if (sqlite3_exec(db, CREATE_SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
            Problem problem = LastError(db);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return problem;
        }
        return {};
    }
    if (version != std::to_string(SCHEMA_VERSION))
        return {"not a save of this game (schema " + version + ")"};
    if (!Prepares(db, "SELECT key, value FROM key_values LIMIT 0") ||
        !Prepares(db, "SELECT item_id, balance FROM balances LIMIT 0")) {
        return {"not a save of this game (tables missing)"};
    }
    return {};
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// SQLite takes a file shorter than a page for an empty database, so a save cut to a few bytes would
// silently become a fresh one. A file that is not empty must start with the database header, unless
// a journal beside it is still to be played back (then SQLite decides).
Problem CheckHeader(const std::filesystem::path& path) {
    if (Exists(path.string() + "-journal") || Exists(path.string() + "-wal")) return {};
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0) return {};
    std::ifstream in(path, std::ios::binary);
    std::array<char, 16> header{};
    in.read(header.data(), header.size());
    if (in.gcount() == static_cast<std::streamsize>(header.size()) &&
        std::equal(header.begin(), header.end(), "SQLite format 3")) {
        return {};
    }
    return {"not a database: " + std::to_string(size) + " byte(s) without a database header"};
}

// Opens and checks the database at path; null with the problem when it cannot be used. A save opened
// for play is tuned for it; one opened to be looked at is left exactly as it is.
sqlite3* OpenChecked(const std::filesystem::path& path, int flags, bool mayCreate, bool forPlay,
                     Problem& problem) {
    if (Exists(path)) {
        problem = CheckHeader(path);
        if (!problem.none()) return nullptr;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        problem = LastError(db);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    problem = CheckSave(db, mayCreate);
    if (!problem.none()) {
        sqlite3_close(db);
        return nullptr;
    }
    // Only a save known to be ours is tuned: changing the journal rewrites the file's header.
    if (forPlay) {
        // Commits go to a write-ahead log: a kill at any instant leaves the last commit whole, and a
        // commit needs no wait for the disk (a power cut may lose the last few commits, never tear
        // one). Where the log cannot be used, a rollback journal synced in full gives the same
        // guarantee, slower.
        std::string mode;
        const bool wal = QueryOne(db, "PRAGMA journal_mode=WAL", mode) && mode == "wal";
        const char* tuning =
            wal ? "PRAGMA synchronous=NORMAL;" : "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;";
        if (sqlite3_exec(db, tuning, nullptr, nullptr, nullptr) != SQLITE_OK) {
            problem = LastError(db);
            sqlite3_close(db);
            return nullptr;
        }
    }
    return db;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

// Moves the save and its companion files to a name no file has yet; empty when it cannot.
std::filesystem::path SetAside(const std::filesystem::path& path) {
    const std::string base = path.string() + ".corrupt-" + Timestamp();
    std::filesystem::path target = base;
    for (int n = 2; Exists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code error;
    std::filesystem::rename(path, target, error);
    if (error) return {};
    for (const char* suffix : COMPANION_SUFFIXES) {
        const std::filesystem::path companion = path.string() + suffix;
        if (Exists(companion)) std::filesystem::rename(companion, target.string() + suffix, error);
    }
    return target;
}

}  // namespace

std::shared_ptr<SaveFile> SaveFile::Open(const std::filesystem::path& dir) {
    std::shared_ptr<SaveFile> save(new SaveFile());
    if (!SaveDirectory::Ensure(dir)) return save;
    save->path_ = dir / FILE_NAME;
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    Problem problem;
    save->db_ = OpenChecked(save->path_, flags, true, true, problem);
    if (save->db_ != nullptr) return save;
    if (!Exists(save->path_) || !problem.damaged) {
        std::cerr << "zintara: cannot use the save " << save->path_ << " (" << problem.reason
                  << "); it is left as it is and progress will not be kept\n";
        return save;
    }
    save->setAsidePath_ = SetAside(save->path_);
    if (save->setAsidePath_.empty()) {
        std::cerr << "zintara: the save " << save->path_ << " cannot be read (" << problem.reason
                  << ") nor moved aside; it is left as it is and progress will not be kept\n";
        return save;
    }
    Problem retry;
    save->db_ = OpenChecked(save->path_, flags, true, true, retry);
    std::cerr << "zintara: the save " << save->path_ << " cannot be read (" << problem.reason
              << "); it was moved to " << save->setAsidePath_
              << (save->db_ != nullptr ? " and a fresh save started\n"
                                       : " but a fresh save cannot be made (" + retry.reason +
                                             "); progress will not be kept\n");
    return save;
}

std::shared_ptr<SaveFile> SaveFile::OpenForReading(const std::filesystem::path& dir,
                                                   std::string* problemOut) {
    const std::filesystem::path path = dir / FILE_NAME;
    if (dir.empty() || !Exists(path)) return nullptr;
    Problem problem;
    // Read-write without create, so that an interrupted commit is rolled back to the last whole save
    // (or a log of commits is read); nothing is ever written through this handle.
    sqlite3* db = OpenChecked(path, SQLITE_OPEN_READWRITE, false, false, problem);
    if (db == nullptr && problem.reason.find("database header") == std::string::npos)
        db = OpenChecked(path, SQLITE_OPEN_READONLY, false, false, problem);
    if (db == nullptr) {
        if (problemOut != nullptr) {
            *problemOut = problem.reason;
        } else {
            std::cerr << "zintara: the save " << path << " cannot be read (" << problem.reason << ")\n";
        }
        return nullptr;
    }
    std::shared_ptr<SaveFile> save(new SaveFile());
    save->db_ = db;
    save->readOnly_ = true;
    save->path_ = path;
    return save;
}

std::shared_ptr<SaveFile> SaveFile::InMemoryOnly() {
    return std::shared_ptr<SaveFile>(new SaveFile());
}

void SaveFile::AddWriter(Writer* writer) {
    if (writer != nullptr && std::find(writers_.begin(), writers_.end(), writer) == writers_.end())
        writers_.push_back(writer);
}

void SaveFile::RemoveWriter(Writer* writer) {
    std::erase(writers_, writer);
}

void SaveFile::EndBatch() {
    if (batchDepth_ == 0) return;
    if (--batchDepth_ > 0 || !commitWanted_) return;
    CommitNow();
}

bool SaveFile::Commit() {
    if (batching()) {
        commitWanted_ = true;
        return true;
    }
    return CommitNow();
}

bool SaveFile::CommitNow() {
    commitWanted_ = false;
    const bool anything =
        std::any_of(writers_.begin(), writers_.end(), [](Writer* w) { return w->HasPending(); });
    if (!anything) return true;
    if (db_ != nullptr && !readOnly_) {
        bool ok = WriteTransaction();
        if (!ok && (errorCode_ == SQLITE_IOERR || errorCode_ == SQLITE_FULL)) {
            // The log only grows between checkpoints: under a limit on the size of a file it is the log
            // that no longer fits, while the save itself would. Folded into the save, it starts again
            // from nothing, and the commit is tried once more.
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            ok = WriteTransaction();
        }
        if (!ok) {
            if (!reportedFailure_) {
                std::cerr << "zintara: progress could not be saved (" << errorText_
                          << "); it is kept and saving will be tried again\n";
                reportedFailure_ = true;
            }
            return false;
        }
        ++commits_;
    }
    for (Writer* writer : writers_) writer->Committed();
    return true;
}

bool SaveFile::WriteTransaction() {
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (Writer* writer : writers_) {
        if (ok && writer->HasPending()) ok = writer->WritePending(db_);
    }
    ok = ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        errorCode_ = sqlite3_errcode(db_) & 0xff;
        errorText_ = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return ok;
}

SaveFile::~SaveFile() {
    sqlite3_close(db_);
}
