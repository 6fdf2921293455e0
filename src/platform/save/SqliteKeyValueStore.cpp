/*
 * Keeps settings as an in-memory view of one table, with uncommitted changes laid over the
 * committed values. Load() fills saved_ once, setters and deletes touch only pending_, and reads
 * look in pending_ before saved_. Save() raises saveWanted_, which lets WritePending() put the
 * pending entries into a commit and Committed() fold them into saved_. The flag matters because
 * other writers of the same file can start a commit too, and unsaved changes must stay out of it.
 */
#include "platform/save/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <climits>
#include <iostream>

namespace {

// Finalizes a prepared statement when it goes out of scope.
struct Statement {
    sqlite3_stmt* handle = nullptr;
    // A failed prepare leaves handle null, which users of the struct test for; finalizing a null
    // handle does nothing.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &handle, nullptr); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    // The size is asked for after the blob call, so it describes the bytes that call returned.
    // Building the string from pointer and size keeps embedded zero bytes, and a null pointer
    // becomes an empty string.
    const int size = sqlite3_column_bytes(statement, column);
    return text != nullptr ? std::string(text, static_cast<size_t>(size)) : std::string();
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::shared_ptr<SaveFile> save) : save_(std::move(save)) {
    Load();
    if (save_ != nullptr) save_->AddWriter(this);
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    if (save_ != nullptr) save_->RemoveWriter(this);
}

void SqliteKeyValueStore::BeginBatch() {
    if (save_ != nullptr) save_->BeginBatch();
}

void SqliteKeyValueStore::EndBatch() {
    if (save_ != nullptr) save_->EndBatch();
}

void SqliteKeyValueStore::Load() {
    if (save_ == nullptr || !save_->persistent()) return;
    Statement select(save_->db(), "SELECT key, value FROM key_values ORDER BY key");
    if (select.handle == nullptr) {
        std::cerr << "zintara: the stored settings cannot be read (" << sqlite3_errmsg(save_->db())
                  << "); defaults are used\n";
        return;
    }
    int skipped = 0;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.handle)) == SQLITE_ROW) {
        std::string key = ColumnText(select.handle, 0);
        const int type = sqlite3_column_type(select.handle, 1);
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 value = sqlite3_column_int64(select.handle, 1);
            // SQLite integers have 64 bits, so a value such as 2147483648 falls through to the
            // skipped count instead of wrapping.
            if (value >= INT_MIN && value <= INT_MAX) {
                saved_[std::move(key)] = static_cast<int>(value);
                continue;
            }
        } else if (type == SQLITE_TEXT) {
            saved_[std::move(key)] = ColumnText(select.handle, 1);
            continue;
        }
        // Reached by integers outside the int range and by columns that are neither integer nor
        // text, such as NULL or REAL. The key is then absent from saved_, so getters return their
        // default.
        ++skipped;
    }
    // The loop also ends on an error; rows read before it stay in saved_.
    if (step != SQLITE_DONE) {
        std::cerr << "zintara: the stored settings could only partly be read (" << sqlite3_errmsg(save_->db())
                  << "); defaults are used for the rest\n";
    }
    if (skipped > 0) {
        std::cerr << "zintara: " << skipped
                  << " stored setting(s) hold no usable value and read as defaults\n";
    }
}

const SqliteKeyValueStore::Value* SqliteKeyValueStore::Find(std::string_view key) const {
    // A pending delete answers null here without looking further, otherwise the value still in
    // saved_ would show through. The returned pointer refers into the map, so it must not be held
    // across a change to that entry.
    if (auto it = pending_.find(key); it != pending_.end()) return it->second ? &*it->second : nullptr;
    if (auto it = saved_.find(key); it != saved_.end()) return &it->second;
    return nullptr;
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const Value* value = Find(key);
    // A key held as text counts as missing here, so the caller gets the default and not a
    // conversion.
    const int* number = value != nullptr ? std::get_if<int>(value) : nullptr;
    return number != nullptr ? *number : defaultValue;
}

void SqliteKeyValueStore::SetInt(const std::string& key, int value) {
    // Writing what is already held changes nothing and costs no commit (the game rewrites settings
    // with their own values at every ball).
    const Value* now = Find(key);
    // The type is compared as well as the value: text "5" does not equal the number 5 and is
    // replaced. The comparison is with the pending value if there is one, so with 3 saved and 4
    // pending, setting 3 still records a write.
    if (now != nullptr && std::get_if<int>(now) != nullptr && std::get<int>(*now) == value) return;
    pending_[key] = Value(value);
}

std::string SqliteKeyValueStore::GetString(std::string_view key, const std::string& defaultValue) const {
    const Value* value = Find(key);
    const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? *text : defaultValue;
}

void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    const Value* now = Find(key);
    if (now != nullptr && std::get_if<std::string>(now) != nullptr && std::get<std::string>(*now) == value)
        return;
    pending_[key] = Value(value);
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    if (Find(key) == nullptr) return;
    // A marker is stored instead of dropping the pending entry, because saved_ and the table may
    // still hold the key. For a key that was never committed the later DELETE matches no row,
    // which still counts as success.
    pending_[key] = std::nullopt;
}

void SqliteKeyValueStore::Save() {
    if (pending_.empty()) return;
    // Must be set before Commit(), since HasPending() and WritePending() hold the entries back
    // without it. It stays set until Committed() runs, so after a refused commit the next one
    // takes these entries along, whoever starts it.
    saveWanted_ = true;
    if (save_ != nullptr) {
        save_->Commit();
    } else {
        // Without a save file the values live in memory only, and settling them at once empties
        // pending_ as a real commit would.
        Committed();
    }
}

bool SqliteKeyValueStore::WritePending(sqlite3* db, bool everything) {
    Statement upsert(db,
                     "INSERT INTO key_values (key, value) VALUES (?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    Statement erase(db, "DELETE FROM key_values WHERE key = ?1");
    if (upsert.handle == nullptr || erase.handle == nullptr) return false;
    const auto write = [&](const std::string& key, const Value* value) {
        sqlite3_stmt* statement = value != nullptr ? upsert.handle : erase.handle;
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value != nullptr) {
            if (const int* number = std::get_if<int>(value)) {
                sqlite3_bind_int(statement, 2, *number);
            } else {
                const std::string& text = std::get<std::string>(*value);
                sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
        }
        return sqlite3_step(statement) == SQLITE_DONE;
    };
    // Catching up, the settled values are written again too (rows the store could not read are left).
    if (everything) {
        for (const auto& [key, value] : saved_) {
            // A key about to be written or deleted from pending_ needs no rewrite of its old
            // value. When no Save() was asked for, the pending entry stays out, so the settled
            // value is written after all.
            if (saveWanted_ && pending_.contains(key)) continue;
            if (!write(key, &value)) return false;
        }
    }
    // Having nothing to add is a success; false would report a failed write.
    if (!saveWanted_) return true;
    for (const auto& [key, value] : pending_) {
        if (!write(key, value ? &*value : nullptr)) return false;
    }
    return true;
}

void SqliteKeyValueStore::Committed() {
    // This commit did not include the pending entries, so they must not be taken for saved.
    if (!saveWanted_) return;
    saveWanted_ = false;
    for (auto& [key, value] : pending_) {
        if (value) {
            // The value can be moved out because pending_ is cleared right after the loop.
            saved_[key] = std::move(*value);
        } else {
            saved_.erase(key);
        }
    }
    pending_.clear();
}

std::vector<KeyValueStore::Entry> SqliteKeyValueStore::All() const {
    std::map<std::string, const Value*> merged;
    // The merged map holds pointers, so texts are copied only into the result, and its ordering
    // gives the entries sorted by key. Pending values replace saved ones and pending deletes
    // remove them.
    for (const auto& [key, value] : saved_) merged[key] = &value;
    for (const auto& [key, value] : pending_) {
        if (value) {
            merged[key] = &*value;
        } else {
            merged.erase(key);
        }
    }
    std::vector<Entry> all;
    all.reserve(merged.size());
    for (const auto& [key, value] : merged) {
        if (const int* number = std::get_if<int>(value)) {
            all.push_back({key, true, *number, {}});
        } else {
            all.push_back({key, false, 0, std::get<std::string>(*value)});
        }
    }
    return all;
}
