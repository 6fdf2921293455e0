#include "platform/save/SaveFile.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>
#include <system_error>

#include "platform/save/SaveDirectory.h"

namespace {

constexpr int SCHEMA_VERSION = 1;
// Opening may wait this long for another program's commit to end (before the first frame); a commit
// while playing never waits, and one that finds the file busy is tried again later.
constexpr int OPEN_BUSY_TIMEOUT_MS = 100;
// The last commit, when the game quits, may wait this long: no frame is drawn any more.
constexpr int QUIT_BUSY_TIMEOUT_MS = 2000;
// After a failed commit the frames' commits wait this long before the file is tried again.
constexpr std::chrono::milliseconds RETRY_INTERVAL{500};
// The log of commits is folded into the save once it holds this many pages (SQLite's default is 1,000:
// 4 MB, more room than a nearly full disk may have, and a log that fills the disk can never be folded
// in, as the save must grow to take it), and cut back to this many bytes whenever it starts again, so
// that the room it took goes back to the disk.
constexpr int LOG_PAGES_BEFORE_CHECKPOINT = 64;
constexpr int LOG_SIZE_LIMIT = 64 * 1024;
// The files SQLite may keep beside the database; they belong to it and move with it.
constexpr std::array<const char*, 3> COMPANION_SUFFIXES = {"-journal", "-wal", "-shm"};

// Run inside a write transaction, after it has checked that no other program made them first.
constexpr const char* CREATE_SCHEMA =
    "CREATE TABLE IF NOT EXISTS key_values (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
    "CREATE TABLE IF NOT EXISTS balances (item_id TEXT PRIMARY KEY NOT NULL, balance INTEGER NOT NULL);"
    "PRAGMA user_version = 1;";

// Why a save cannot be used, and whether the file itself is at fault. A save that is only busy (another
// copy of the game holds it) or on a full disk is sound and must stay where it is.
struct Problem {
    std::string reason;
    bool damaged = true;
    bool none() const { return reason.empty(); }
};

bool IsPermissionError(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// Only what the file holds makes it damaged: a file the game may not open, or one it cannot open for
// want of room or memory, may be whole.
Problem LastError(sqlite3* db) {
    if (db == nullptr) return {"out of memory", false};
    const int code = sqlite3_errcode(db) & 0xff;
    const bool damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
    if (!damaged && IsPermissionError(sqlite3_system_errno(db)))
        return {std::string(sqlite3_errmsg(db)) + ": " + std::strerror(sqlite3_system_errno(db)), false};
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
    // Read apart, the two may straddle another program's making of the tables: looked at again below.
    if (version == "0" && (tables == "0" || mayCreate)) {
        if (!mayCreate) return {};
        // Another program may be making the tables at the same moment: the write lock is taken first
        // and the file looked at again under it, so that the tables are made once, by one of them.
        const bool made = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                          QueryOne(db, "PRAGMA user_version", version) &&
                          QueryOne(db, "SELECT count(*) FROM sqlite_master", tables) &&
                          (version != "0" || tables != "0" ||
                           sqlite3_exec(db, CREATE_SCHEMA, nullptr, nullptr, nullptr) == SQLITE_OK) &&
                          sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!made) {
            Problem problem = LastError(db);
            problem.damaged = false;
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return problem;
        }
        if (version == "0" && tables == "0") return {};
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

// What else than a file stands where the save should be: "" for a file (or a link to one).
std::string NotAFile(const struct stat& status) {
    switch (status.st_mode & S_IFMT) {
        case S_IFREG:
            return "";
        case S_IFDIR:
            return "a folder";
        case S_IFIFO:
            return "a named pipe";
        case S_IFSOCK:
            return "a socket";
        case S_IFCHR:
        case S_IFBLK:
            return "a device";
        default:
            return "not a file";
    }
}

// Looks at the save file before SQLite does. Something that is not a file (a pipe would stop the game
// waiting for a writer) and a file the game may not open are left alone: neither is a damaged save.
// SQLite takes a file shorter than a page for an empty database, so a save cut to a few bytes would
// silently become a fresh one: a file that is not empty must start with the database header, unless
// a journal beside it is still to be played back (then SQLite decides). An empty file is a save
// never written, or one made new and never finished: it is said so, and used.
Problem CheckFile(const std::filesystem::path& path, bool forWriting, std::string& note) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {std::strerror(errno), false};
    if (const std::string what = NotAFile(status); !what.empty())
        return {"it is " + what + ", not a file", false};
    const int fd = open(path.c_str(), (forWriting ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        return {std::string(forWriting ? "cannot be opened for writing: " : "cannot be opened: ") +
                    std::strerror(error),
                false};
    }
    std::array<char, 16> header{};
    const ssize_t got = pread(fd, header.data(), header.size(), 0);
    close(fd);
    if (Exists(path.string() + "-journal") || Exists(path.string() + "-wal")) return {};
    if (status.st_size == 0) {
        note = "is empty (0 bytes): nothing was ever saved in it";
        return {};
    }
    if (got == static_cast<ssize_t>(header.size()) &&
        std::equal(header.begin(), header.end(), "SQLite format 3"))
        return {};
    return {"not a database: " + std::to_string(status.st_size) + " byte(s) without a database header"};
}

// Opens and checks the database at path; null with the problem when it cannot be used. A save opened
// for play is tuned for it; one opened to be looked at is left exactly as it is.
sqlite3* OpenChecked(const std::filesystem::path& path, int flags, bool mayCreate, bool forPlay,
                     Problem& problem, std::string& note) {
    if (Exists(path)) {
        problem = CheckFile(path, (flags & SQLITE_OPEN_READWRITE) != 0, note);
        if (!problem.none()) return nullptr;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        problem = LastError(db);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, OPEN_BUSY_TIMEOUT_MS);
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
        const std::string tuning =
            std::string(wal ? "PRAGMA synchronous=NORMAL;"
                            : "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;") +
            "PRAGMA journal_size_limit=" + std::to_string(LOG_SIZE_LIMIT) + ";" +
            "PRAGMA wal_autocheckpoint=" + std::to_string(LOG_PAGES_BEFORE_CHECKPOINT) + ";";
        if (sqlite3_exec(db, tuning.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            problem = LastError(db);
            sqlite3_close(db);
            return nullptr;
        }
        sqlite3_busy_timeout(db, 0);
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
    std::string note;
    save->db_ = OpenChecked(save->path_, flags, true, true, problem, note);
    if (save->db_ != nullptr) {
        if (!note.empty())
            std::cerr << "zintara: the save " << save->path_ << " " << note
                      << "; a fresh save is started in it\n";
        return save;
    }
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
    save->db_ = OpenChecked(save->path_, flags, true, true, retry, note);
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
    std::string note;
    // Read-write without create, so that an interrupted commit is rolled back to the last whole save
    // (or a log of commits is read); nothing is ever written through this handle. A file the game may
    // only read is read as it is.
    sqlite3* db = OpenChecked(path, SQLITE_OPEN_READWRITE, false, false, problem, note);
    if (db == nullptr && problem.reason.find("database header") == std::string::npos &&
        problem.reason.find(", not a file") == std::string::npos) {
        db = OpenChecked(path, SQLITE_OPEN_READONLY, false, false, problem, note);
    }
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
    if (--batchDepth_ > 0) return;
    // After a failed commit the file is given a rest: the changes wait in memory, and a later frame
    // tries again once the rest is over (the frame never waits for the file).
    if ((commitWanted_ || failing_) && RetryDue()) CommitNow();
}

bool SaveFile::Commit() {
    if (batching()) {
        commitWanted_ = true;
        return true;
    }
    return CommitNow();
}

bool SaveFile::CommitBeforeQuit() {
    if (db_ == nullptr || readOnly_) return CommitNow();
    sqlite3_busy_timeout(db_, QUIT_BUSY_TIMEOUT_MS);
    const bool ok = CommitNow();
    sqlite3_busy_timeout(db_, 0);
    return ok;
}

bool SaveFile::RetryDue() const {
    return !failing_ || std::chrono::steady_clock::now() >= retryAt_;
}

bool SaveFile::CommitNow() {
    commitWanted_ = false;
    const bool anything =
        std::any_of(writers_.begin(), writers_.end(), [](Writer* w) { return w->HasPending(); });
    if (!anything) return true;
    if (db_ != nullptr && !readOnly_) {
        // The commits before failed: the disk may have filled, and the log of commits taken the room
        // that was freed since. Folding the log into the save first gives that room back before the
        // commit needs it, and the commit then rewrites every value the game holds, so that the file
        // catches up with the game whatever the failed commits left.
        const bool catchUp = failing_;
        if (catchUp) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        bool ok = WriteTransaction(catchUp);
        if (!ok && (errorCode_ == SQLITE_IOERR || errorCode_ == SQLITE_FULL)) {
            // The log only grows between checkpoints: under a limit on the size of a file it is the log
            // that no longer fits, while the save itself would. Folded into the save, it starts again
            // from nothing, and the commit is tried once more.
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            ok = WriteTransaction(catchUp);
        }
        if (!ok) {
            if (!failing_) {
                std::cerr << "zintara: progress could not be saved (" << errorText_
                          << "); it is kept in memory and saving is tried again every "
                          << RETRY_INTERVAL.count() << " ms\n";
            }
            failing_ = true;
            retryAt_ = std::chrono::steady_clock::now() + RETRY_INTERVAL;
            return false;
        }
        if (failing_) std::cerr << "zintara: progress is saved again, all of it\n";
        failing_ = false;
        ++commits_;
    }
    for (Writer* writer : writers_) writer->Committed();
    return true;
}

bool SaveFile::WriteTransaction(bool everything) {
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (Writer* writer : writers_) {
        if (ok && (everything || writer->HasPending())) ok = writer->WritePending(db_, everything);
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
