#pragma once

#include <map>
#include <memory>
#include <optional>
#include <variant>

#include "platform/save/KeyValueStore.h"
#include "platform/save/SaveFile.h"

// The key-value store kept in the save file. Every stored value is read once when the store is made;
// writes wait in memory (and are what reads see) until Save() commits them all in one transaction,
// together with whatever else waits for the same file (the balances). Inside a batch the commit
// waits for the batch's end.
class SqliteKeyValueStore : public KeyValueStore, private SaveFile::Writer {
public:
    explicit SqliteKeyValueStore(std::shared_ptr<SaveFile> save);
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;
    ~SqliteKeyValueStore() override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(std::string_view key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(const std::string& key) override;
    // Commits the pending writes; when the file refuses them they stay pending for the next Save().
    void Save() override;
    std::vector<Entry> All() const override;
    void BeginBatch() override;
    void EndBatch() override;

    // Writes made since the last successful Save().
    size_t pendingCount() const { return pending_.size(); }

private:
    using Value = std::variant<int, std::string>;

    void Load();
    const Value* Find(std::string_view key) const;
    // Only writes a Save() asked for go into a commit, also when the balances start it.
    bool HasPending() const override { return saveWanted_ && !pending_.empty(); }
    bool WritePending(sqlite3* db, bool everything) override;
    void Committed() override;

    std::shared_ptr<SaveFile> save_;
    std::map<std::string, Value, std::less<>> saved_;
    // A pending write; no value is a pending delete.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool saveWanted_ = false;
};
