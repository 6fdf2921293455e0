/*
 * Reads and writes item balances through the database handle of the shared SaveFile. LoadAll
 * returns the usable rows and leaves the others out, so a bad row shows as a missing id, not as an
 * error. Store writes one row per call. Without a handle, loading gives an empty map and storing
 * reports success.
 */
#include "platform/store/SqliteBalanceStorage.h"

#include <sqlite3.h>

#include <climits>
#include <iostream>

SqliteBalanceStorage::SqliteBalanceStorage(std::shared_ptr<SaveFile> save) : save_(std::move(save)) {}

std::map<std::string, int> SqliteBalanceStorage::LoadAll() {
    std::map<std::string, int> balances;
    if (save_ == nullptr || !save_->persistent()) return balances;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(save_->db(), "SELECT item_id, balance FROM balances", -1, &select, nullptr) !=
        SQLITE_OK) {
        std::cerr << "zintara: the stored balances cannot be read (" << sqlite3_errmsg(save_->db())
                  << "); they start at 0\n";
        return balances;
    }
    int skipped = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        const auto* id = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const sqlite3_int64 balance = sqlite3_column_int64(select, 1);
        // The range is checked on the 64-bit value, before the cast to int: 2147483648 would not
        // fit, so its row is counted and skipped.
        if (id == nullptr || sqlite3_column_type(select, 1) != SQLITE_INTEGER || balance < 0 ||
            balance > INT_MAX) {
            ++skipped;
            continue;
        }
        balances[id] = static_cast<int>(balance);
    }
    sqlite3_finalize(select);
    if (skipped > 0)
        std::cerr << "zintara: " << skipped << " stored balance(s) are not usable and read as 0\n";
    return balances;
}

bool SqliteBalanceStorage::Store(const std::string& itemId, int balance) {
    // Having nowhere to write is not a failure here: a save in memory or opened for reading only
    // gives true and stays unchanged.
    if (save_ == nullptr || !save_->persistent() || save_->readOnly()) return true;
    sqlite3_stmt* upsert = nullptr;
    // A single statement outside a transaction is committed, durably, on its own.
    bool ok = sqlite3_prepare_v2(save_->db(),
                                 "INSERT INTO balances (item_id, balance) VALUES (?1, ?2) "
                                 "ON CONFLICT(item_id) DO UPDATE SET balance = excluded.balance",
                                 -1, &upsert, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_bind_text(upsert, 1, itemId.data(), static_cast<int>(itemId.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert, 2, balance);
        ok = sqlite3_step(upsert) == SQLITE_DONE;
    }
    // Also reached when the prepare failed: finalizing a null statement does nothing.
    sqlite3_finalize(upsert);
    // Reported once per object, though each failing call still returns false.
    if (!ok && !reportedFailure_) {
        std::cerr << "zintara: a balance could not be saved (" << sqlite3_errmsg(save_->db())
                  << "); it is kept for this run only\n";
        reportedFailure_ = true;
    }
    return ok;
}
