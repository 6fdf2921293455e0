/*
 * Balances go through two maps here: pending_ takes a change first, and saved_ receives it once
 * the save file reports the commit. Store() fills pending_ and asks for a commit, WritePending()
 * turns the maps into upserts, and Committed() moves the entries over. A refused commit leaves
 * pending_ untouched, so the next one carries the same balances again.
 */
#include "platform/save/SqliteBalanceStorage.h"

#include <sqlite3.h>

#include <climits>
#include <iostream>

SqliteBalanceStorage::SqliteBalanceStorage(std::shared_ptr<SaveFile> save) : save_(std::move(save)) {
    if (save_ != nullptr) save_->AddWriter(this);
}

SqliteBalanceStorage::~SqliteBalanceStorage() {
    if (save_ != nullptr) save_->RemoveWriter(this);
}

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
        // A null id or a balance outside 0 to INT_MAX is left out of both maps, so 2147483648 is
        // counted as skipped instead of being narrowed by the cast.
        if (id == nullptr || sqlite3_column_type(select, 1) != SQLITE_INTEGER || balance < 0 ||
            balance > INT_MAX) {
            ++skipped;
            continue;
        }
        balances[id] = static_cast<int>(balance);
        saved_[id] = static_cast<int>(balance);
    }
    sqlite3_finalize(select);
    if (skipped > 0)
        std::cerr << "zintara: " << skipped << " stored balance(s) are not usable and read as 0\n";
    // Changes not yet committed win over the rows just read.
    for (const auto& [id, balance] : pending_) balances[id] = balance;
    return balances;
}

bool SqliteBalanceStorage::Store(const std::string& itemId, int balance) {
    // With no save file there is nothing to refuse the change, so it counts as stored.
    if (save_ == nullptr) return true;
    pending_[itemId] = balance;
    return save_->Commit();
}

bool SqliteBalanceStorage::WritePending(sqlite3* db, bool everything) {
    sqlite3_stmt* upsert = nullptr;
    bool ok = sqlite3_prepare_v2(db,
                                 "INSERT INTO balances (item_id, balance) VALUES (?1, ?2) "
                                 "ON CONFLICT(item_id) DO UPDATE SET balance = excluded.balance",
                                 -1, &upsert, nullptr) == SQLITE_OK;
    const auto write = [&](const std::map<std::string, int>& balances) {
        for (auto it = balances.begin(); ok && it != balances.end(); ++it) {
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            sqlite3_reset(upsert);
            sqlite3_bind_text(upsert, 1, it->first.data(), static_cast<int>(it->first.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_int(upsert, 2, it->second);
            ok = sqlite3_step(upsert) == SQLITE_DONE;
        }
    };
    // Catching up, the settled balances are written again before the changes.
    if (everything) write(saved_);
    // Pending goes last so that it wins: with 5 settled and 8 pending for one item, the row ends
    // at 8.
    write(pending_);
    sqlite3_finalize(upsert);
    return ok;
}

void SqliteBalanceStorage::Committed() {
    for (const auto& [id, balance] : pending_) saved_[id] = balance;
    pending_.clear();
}
