#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

// The one SQLite database of the save. A save whose contents cannot be read is moved aside under a
// timestamped name (never deleted) and a fresh one is started; one the game may not open, or that is
// not a file, is left where it is. Without a usable file the save has no handle and the stores on top
// of it keep their values in memory only. A commit never waits for the file.
class SaveFile {
public:
    static constexpr const char* FILE_NAME = "save.db";

    // Opens the save in dir, creating the folder and the file when missing.
    static std::shared_ptr<SaveFile> Open(const std::filesystem::path& dir);
    // Opens an existing save for reading only; never creates, changes or moves anything. Null when there
    // is no save or it cannot be read; then the reason goes to problem (empty for no save), or to
    // stderr without one.
    static std::shared_ptr<SaveFile> OpenForReading(const std::filesystem::path& dir,
                                                    std::string* problem = nullptr);
    // A save without a file: nothing outlives the object.
    static std::shared_ptr<SaveFile> InMemoryOnly();

    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    // Null when the save is kept in memory only.
    sqlite3* db() const { return db_; }
    bool persistent() const { return db_ != nullptr; }
    bool readOnly() const { return readOnly_; }
    const std::filesystem::path& path() const { return path_; }
    // Where an unreadable save was moved this time; empty when none was.
    const std::filesystem::path& setAsidePath() const { return setAsidePath_; }

    // Something that keeps writes for this file in memory until they are committed (the key-value
    // store, the balances). Every writer's pending writes go into the same transaction.
    class Writer {
    public:
        virtual ~Writer() = default;
        virtual bool HasPending() const = 0;
        // Puts the pending writes into the open transaction, or with everything every value the writer
        // holds (the file catching up after failed commits); false when one of them failed.
        virtual bool WritePending(sqlite3* db, bool everything) = 0;
        // The transaction holding them was committed (or there is no file to hold them).
        virtual void Committed() = 0;
    };
    void AddWriter(Writer* writer);
    void RemoveWriter(Writer* writer);

    // Commits the pending writes of every writer in one transaction. While a batch is open this only
    // notes the wish, and the commit happens when the outermost batch ends. False when the file refused
    // the commit (busy with another program, a full disk): the writes stay pending, and the end of a
    // batch half a second on or more tries again (reported once until a commit succeeds). The first
    // commit that succeeds after failed ones rewrites every value held.
    bool Commit();
    // Commit for a game that quits: it may wait a while for another program to free the file.
    bool CommitBeforeQuit();
    // The last commit failed and the changes wait in memory.
    bool failing() const { return failing_; }
    // Batches nest; use SaveBatch (platform/save/SaveBatch.h) rather than these two.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool batching() const { return batchDepth_ > 0; }
    // Transactions committed to the file so far (for benchmarks and tests).
    long long commitCount() const { return commits_; }

private:
    SaveFile() = default;
    bool CommitNow();
    // One transaction of every writer's pending changes (or all their values); rolled back and false
    // when it fails.
    bool WriteTransaction(bool everything);
    bool RetryDue() const;

    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    std::filesystem::path path_;
    std::filesystem::path setAsidePath_;
    std::vector<Writer*> writers_;
    int batchDepth_ = 0;
    bool commitWanted_ = false;
    bool failing_ = false;
    std::chrono::steady_clock::time_point retryAt_;
    // Why the last transaction failed, as SQLite said it (its primary result code and its words).
    int errorCode_ = 0;
    std::string errorText_;
    long long commits_ = 0;
};
