#pragma once

#include <filesystem>
#include <memory>

struct sqlite3;

// The one SQLite database of the save. A save that cannot be opened or read is moved aside under a
// timestamped name (never deleted) and a fresh one is started. Without a usable file the save has no
// handle and the stores on top of it keep their values in memory only.
class SaveFile {
public:
    static constexpr const char* FILE_NAME = "save.db";

    // Opens the save in dir, creating the folder and the file when missing.
    static std::shared_ptr<SaveFile> Open(const std::filesystem::path& dir);
    // Opens an existing save for reading only; never creates, changes or moves anything. Null when there
    // is no save or it cannot be read.
    static std::shared_ptr<SaveFile> OpenForReading(const std::filesystem::path& dir);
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

private:
    SaveFile() = default;

    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    std::filesystem::path path_;
    std::filesystem::path setAsidePath_;
};
