#include "platform/save/StoreDump.h"

#include <sqlite3.h>

#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/save/SaveFile.h"
#include "platform/save/SqliteBalanceStorage.h"
#include "platform/save/SqliteKeyValueStore.h"

namespace {

bool HasTables(sqlite3* db) {
    sqlite3_stmt* count = nullptr;
    bool any = false;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &count, nullptr) == SQLITE_OK &&
        sqlite3_step(count) == SQLITE_ROW) {
        any = sqlite3_column_int(count, 0) > 0;
    }
    sqlite3_finalize(count);
    return any;
}

std::string Text(const nlohmann::json& value) {
    // Stored texts need not be valid UTF-8; they are shown with replacement characters, never refused.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

StoreDump DumpStoreChecked(const std::filesystem::path& dir) {
    // A folder that is not there is most likely a mistyped one: an empty dump would pass for a save
    // with nothing in it.
    std::error_code error;
    if (dir.empty()) return {"", "there is no save folder (set HOME, XDG_DATA_HOME or --data-dir)"};
    if (!std::filesystem::is_directory(dir, error))
        return {"", "there is no save folder " + dir.string() +
                        (std::filesystem::exists(dir, error) ? " (not a folder)" : "")};
    // nlohmann's object keeps its keys sorted, which is the order the dump promises.
    nlohmann::json keys = nlohmann::json::object();
    nlohmann::json balances = nlohmann::json::object();
    std::string problem;
    if (std::shared_ptr<SaveFile> save = SaveFile::OpenForReading(dir, &problem)) {
        // A save file with no tables yet has nothing to read; asking the stores would only report
        // missing tables.
        if (save->persistent() && HasTables(save->db())) {
            const SqliteKeyValueStore store(save);
            for (const KeyValueStore::Entry& entry : store.All()) {
                keys[entry.key] = entry.isInt ? nlohmann::json{{"type", "int"}, {"value", entry.intValue}}
                                              : nlohmann::json{{"type", "text"}, {"value", entry.textValue}};
            }
            SqliteBalanceStorage storage(save);
            for (const auto& [id, balance] : storage.LoadAll()) balances[id] = balance;
        }
    }
    if (!problem.empty()) {
        return {"", "the save " + (dir / SaveFile::FILE_NAME).string() + " cannot be read (" + problem + ")"};
    }
    // Written by hand: as one object the two parts would come out sorted, balances first.
    return {"{\"keys\":" + Text(keys) + ",\"balances\":" + Text(balances) + "}", ""};
}

std::string DumpStore(const std::filesystem::path& dir) {
    const StoreDump dump = DumpStoreChecked(dir);
    return dump.ok() ? dump.json : "{\"keys\":{},\"balances\":{}}";
}
